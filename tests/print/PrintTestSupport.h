#pragma once
// The printing tests' common ground: the main window in a fresh home folder
// (the creation tests' fixture), a printer provider that writes PDF files and
// counts how often it was asked, and the poppler tools that read the files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../create/CreateTestSupport.h"
#include "print/PainterSurface.h"
#include "print/Printing.h"

namespace printtest {

// Writes each job to <folder>/job-<n>.pdf; answers "cancelled" while cancel is set.
class CountingProvider : public PrinterProvider {
public:
    explicit CountingProvider(std::filesystem::path folder) : folder_(std::move(folder)) {}
    QPrinter* Choose() override {
        ++calls;
        if (cancel) return nullptr;
        last = folder_ / ("job-" + std::to_string(calls) + ".pdf");
        pdf_ = std::make_unique<PdfPrinterProvider>(QString::fromStdString(last.string()));
        return pdf_->Choose();
    }
    int calls = 0;
    bool cancel = false;
    std::filesystem::path last;

private:
    std::filesystem::path folder_;
    std::unique_ptr<PdfPrinterProvider> pdf_;
};

class PrintWindowTest : public createtest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        provider_ = std::make_unique<CountingProvider>(home_);
        InstallPrinterProvider(provider_.get());
    }
    void TearDown() override {
        InstallPrinterProvider(nullptr);
        MainWindowFixture::TearDown();
    }
    std::unique_ptr<CountingProvider> provider_;
};

// poppler-utils, which read the PDF files back.
inline bool HavePoppler() {
    return std::system("command -v pdfinfo >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1 && "
                       "command -v pdftoppm >/dev/null 2>&1") == 0;
}

// The standard output of a command.
inline std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

inline std::string PdfInfo(const std::filesystem::path& pdf) { return Run("pdfinfo " + Quoted(pdf)); }

// The text of one page (1..).
inline std::string PageText(const std::filesystem::path& pdf, int page) {
    const std::string n = std::to_string(page);
    return Run("pdftotext -f " + n + " -l " + n + " " + Quoted(pdf) + " -");
}

// One page at 72 dots an inch, so that one pixel is one point of the page.
inline QImage RenderPage(const std::filesystem::path& pdf, int page) {
    const std::string n = std::to_string(page);
    const std::filesystem::path out = pdf.parent_path() / ("page-" + n);
    Run("pdftoppm -r 72 -png -singlefile -f " + n + " -l " + n + " " + Quoted(pdf) + " " + Quoted(out));
    return QImage(QString::fromStdString(out.string() + ".png"));
}

// Text height at a size as the printer's surface measures it.
inline int PrintTextHeight(int size) {
    QImage image(4, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface s(painter, 576, 756);
    s.SetTextSize(size);
    return s.TextHeight();
}

// The printable area starts 18 points in from the page's corner.
inline QColor ProbeOnPage(const QImage& page, int x, int y) { return page.pixelColor(18 + x, 18 + y); }

inline ::testing::AssertionResult IsInk(const QColor& c, unsigned rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    if (std::abs(c.red() - r) <= 2 && std::abs(c.green() - g) <= 2 && std::abs(c.blue() - b) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << c.name().toStdString() << " is not the ink";
}

// The names in a folder, sorted.
inline std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace printtest
