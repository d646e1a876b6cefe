#pragma once
// A fresh, empty HOME folder for the running test. Its name carries the
// process and the test, so test executables running side by side never share
// one and a folder left by a crashed run is emptied first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Points HOME at "<prefix>-<pid>-<test name>" below the temporary folder,
// created empty, and returns it; the caller removes it when the test ends.
inline std::filesystem::path UseFreshHome(const std::string& prefix) {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + test);
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    return home;
}
