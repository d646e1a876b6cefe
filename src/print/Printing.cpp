#include "print/Printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "model/Preferences.h"
#include "print/PainterSurface.h"

namespace {

PrinterProvider* g_installed = nullptr;

constexpr const char* kFailedMessage = "Printing failed.";

std::string Where(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return "The file \"" + printer.outputFileName().toStdString() + "\" could not be written.";
    return "The printer \"" + printer.printerName().toStdString() + "\" did not accept the job.";
}

}  // namespace

DialogPrinterProvider::DialogPrinterProvider() = default;
DialogPrinterProvider::~DialogPrinterProvider() = default;

QPrinter* DialogPrinterProvider::Choose() {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), nullptr);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer_.get();
}

PdfPrinterProvider::PdfPrinterProvider(QString path) : path_(std::move(path)) {}
PdfPrinterProvider::~PdfPrinterProvider() = default;

QPrinter* PdfPrinterProvider::Choose() {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(path_);
    printer_->setColorMode(QPrinter::Color);
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                        QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    return printer_.get();
}

PrinterProvider& ProgramPrinterProvider() {
    static DialogPrinterProvider dialog;
    return g_installed ? *g_installed : dialog;
}

void InstallPrinterProvider(PrinterProvider* provider) { g_installed = provider; }

PrintOutcome RunPrintJob(PrinterProvider& provider, const std::function<bool(PrintSurface&)>& draw) {
    QPrinter* printer = provider.Choose();
    if (!printer) return {PrintStatus::Cancelled, {}};

    QPainter painter;
    if (!painter.begin(printer)) return {PrintStatus::Failed, "The print job could not be started. " + Where(*printer)};
    // Draw in points whatever the printer's resolution; the origin is the
    // printable area's top-left corner.
    const QRect area = printer->pageLayout().paintRectPoints();
    const double scale = printer->resolution() / 72.0;
    painter.scale(scale, scale);
    PainterSurface surface(painter, area.width(), area.height(), [printer] { return printer->newPage(); });
    const bool pagesStarted = draw(surface);
    const bool ended = painter.end();
    if (!pagesStarted) return {PrintStatus::Failed, "A new page could not be started. " + Where(*printer)};
    if (!ended || printer->printerState() == QPrinter::Error)
        return {PrintStatus::Failed, "The print job could not be finished. " + Where(*printer)};
    return {PrintStatus::Printed, {}};
}

void ReportPrintFailure(const PrintOutcome& outcome) {
    if (outcome.status != PrintStatus::Failed) return;
    Preferences.MsgResult = Preferences.OKCancelMessage(kFailedMessage, outcome.reason, false);
}
