#pragma once
// Print jobs: a printer from a provider (the platform's print dialog in the
// program, a PDF file in tests and tools), its page drawn in points, and
// every failure of the printer turned into a reason for the user.
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "print/PrintSurface.h"

class QPrinter;

class PrinterProvider {
public:
    virtual ~PrinterProvider() = default;
    // A printer set up for a new job, or null when the user cancelled. The
    // printer stays the provider's until the next call.
    virtual QPrinter* Choose() = 0;
};

// The platform's print dialog for a printer with its default settings,
// shown without a parent window.
class DialogPrinterProvider final : public PrinterProvider {
public:
    DialogPrinterProvider();
    ~DialogPrinterProvider() override;
    QPrinter* Choose() override;

private:
    std::unique_ptr<QPrinter> printer_;
};

// A PDF file on US Letter with 18 pt margins all round (576 x 756 points to
// draw on); never asks the user.
class PdfPrinterProvider final : public PrinterProvider {
public:
    explicit PdfPrinterProvider(QString path);
    ~PdfPrinterProvider() override;
    QPrinter* Choose() override;

private:
    QString path_;
    std::unique_ptr<QPrinter> printer_;
};

// The provider the program prints through: the print dialog unless a test
// or tool has installed another (null restores the dialog).
PrinterProvider& ProgramPrinterProvider();
void InstallPrinterProvider(PrinterProvider* provider);

enum class PrintStatus { Printed, Cancelled, Failed };
struct PrintOutcome {
    PrintStatus status = PrintStatus::Printed;
    std::string reason;  // for Failed: what went wrong, for the user
};

// Asks the provider for a printer and draws the job on it. `draw` returns
// false when the surface could not start a page. A job for a file is printed
// only when the whole document has reached the file; on a failure an earlier
// file at that path is left as it was and nothing new is left behind.
PrintOutcome RunPrintJob(PrinterProvider& provider, const std::function<bool(PrintSurface&)>& draw);

// Shows a failed job's reason in the program's message box; nothing for a
// printed or cancelled one.
void ReportPrintFailure(const PrintOutcome& outcome);
