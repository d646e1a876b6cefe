#include "model/BinaryFile.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

bool ByteReader::Take(std::size_t n) {
    if (failed_ || data_.size() - pos_ < n) {
        failed_ = true;
        return false;
    }
    return true;
}

std::int16_t ByteReader::ReadInt16() {
    if (!Take(2)) return 0;
    const auto hi = static_cast<std::uint8_t>(data_[pos_]);
    const auto lo = static_cast<std::uint8_t>(data_[pos_ + 1]);
    pos_ += 2;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((hi << 8) | lo));
}

std::int8_t ByteReader::ReadInt8() {
    if (!Take(1)) return 0;
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(data_[pos_++]));
}

bool ByteReader::ReadBoolean() {
    if (!Take(1)) return false;
    return data_[pos_++] != 0;
}

std::string ByteReader::Read(int n) {
    if (n < 0) {
        failed_ = true;
        return {};
    }
    if (!Take(static_cast<std::size_t>(n))) return {};
    std::string s(data_.substr(pos_, static_cast<std::size_t>(n)));
    pos_ += static_cast<std::size_t>(n);
    return s;
}

void ByteWriter::WriteInt16(std::int32_t v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) & 0xFFFFu);
    out_ += static_cast<char>(u >> 8);
    out_ += static_cast<char>(u & 0xFFu);
}

void ByteWriter::WriteInt8(std::int32_t v) {
    out_ += static_cast<char>(static_cast<std::uint32_t>(v) & 0xFFu);
}

void ByteWriter::WriteBoolean(bool v) { out_ += static_cast<char>(v ? 1 : 0); }

void ByteWriter::Write(std::string_view bytes) { out_.append(bytes); }

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return std::nullopt;
    std::string data;
    char buf[8192];
    bool ok = true;
    while (data.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buf, maxBytes - data.size());
        const std::size_t got = std::fread(buf, 1, want, f);
        data.append(buf, got);
        if (got < want) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    if (!ok) return std::nullopt;
    return data;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.filename().empty()) return false;
    std::filesystem::path temp = path;
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "." + string.
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += ".corvane-new";
    temp.replace_filename(tempName);

    // A stale file from an earlier failure would block the exclusive create below.
    std::filesystem::remove(temp, ec);
    // "x": never write through something that already exists at the temporary name.
    std::FILE* f = std::fopen(temp.c_str(), "wbx");
    if (f == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) {
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}
