#include "print/Printing.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <cerrno>
#include <cstring>

#include "model/BinaryFile.h"
#include "model/Preferences.h"
#include "print/PainterSurface.h"

namespace {

PrinterProvider* g_installed = nullptr;

constexpr const char* kFailedMessage = "Printing failed.";

// A printer that writes its job to a file (a PDF, or "Print to File" in the
// print dialog) rather than handing it to a print queue.
bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
}

// Where the job failed, with the system's cause when there is one.
std::string Where(const QPrinter& printer, const std::string& cause = {}) {
    if (PrintsToFile(printer))
        return "The file \"" + printer.outputFileName().toStdString() + "\" could not be written" +
               (cause.empty() ? "" : ": " + cause) + ".";
    return "The printer \"" + printer.printerName().toStdString() + "\" did not accept the job.";
}

// Draws the job on a started painter, in points whatever the device's
// resolution, with the origin at the printable area's top-left corner.
// False when a new page could not be started.
bool DrawPages(QPainter& painter, QPagedPaintDevice& device, int resolution,
               const std::function<bool(PrintSurface&)>& draw) {
    const QRect area = device.pageLayout().paintRectPoints();
    const double scale = resolution / 72.0;
    painter.scale(scale, scale);
    PainterSurface surface(painter, area.width(), area.height(), [&device] { return device.newPage(); });
    return draw(surface);
}

// Puts a finished document at path: a file is written beside it and moved
// into place only when every byte is on the disk, so a failure leaves an
// earlier file as it was; a device or pipe, which cannot be replaced, is
// written into directly, never waiting for a reader to come. Empty when
// done, else why not.
std::string Store(const QString& path, const QByteArray& pdf) {
    const std::filesystem::path target = path.toStdString();
    const std::string_view bytes(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    struct stat st {};
    const bool special = ::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    if (special ? WriteIntoExisting(target, bytes) : ReplaceFileAtomically(target, bytes)) return {};
    // The failed write's cause, whatever the checks below do to errno.
    const int cause = errno;
    // The system's own words for this ("No such device or address") would
    // leave the user guessing.
    if (special && S_ISFIFO(st.st_mode) && cause == ENXIO) return "it is a pipe that no program is reading from";
    // "Permission denied" would not tell the file from its folder.
    if (!special && cause == EACCES && IsReadOnlyFile(target)) return "it is read-only";
    return std::strerror(cause);
}

// A job for a file. Qt's PDF engine says nothing when its file cannot be
// written (a full disk, a file-size limit, /dev/full) and leaves whatever it
// got out, so the document is made in memory and only then stored, with
// every write checked. The writer takes the printer's page, margins and
// resolution; it has no grey-scale mode, which the pages, drawn in greys on
// white, do not need.
PrintOutcome PrintToFile(QPrinter& printer, const std::function<bool(PrintSurface&)>& draw) {
    QByteArray pdf;
    bool pagesStarted = false;
    bool ended = false;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        QPainter painter;
        if (!painter.begin(&writer))
            return {PrintStatus::Failed, "The print job could not be started. " + Where(printer)};
        pagesStarted = DrawPages(painter, writer, writer.resolution(), draw);
        ended = painter.end();
    }
    if (!pagesStarted) return {PrintStatus::Failed, "A new page could not be started. " + Where(printer)};
    if (!ended || pdf.isEmpty()) return {PrintStatus::Failed, "The print job could not be finished. " + Where(printer)};
    const std::string why = Store(printer.outputFileName(), pdf);
    if (!why.empty()) return {PrintStatus::Failed, Where(printer, why)};
    return {PrintStatus::Printed, {}};
}

// The print dialog checks a chosen output file by opening it before it
// closes. Opened so, a pipe that nothing reads waits for a reader for ever,
// freezing the window, and a pipe that is read sees its input end before the
// document comes. For a pipe (or a link to one) the dialog is therefore
// accepted without that check, and the job's own write, which never waits,
// tells whether anything reads it. Any other output still gets the dialog's
// check and its question before a file is overwritten. Should the dialog
// ever be built differently, it is left as it is.
void AcceptPipesWithoutOpening(QPrintDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!buttons || !file || dialog.metaObject()->indexOfMethod("_q_checkFields()") < 0)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file] {
        struct stat st {};
        const QByteArray path = QFile::encodeName(file->text());
        if (file->isEnabled() && !path.isEmpty() && ::stat(path.constData(), &st) == 0 && S_ISFIFO(st.st_mode)) {
            dialog.accept();
        } else {
            QMetaObject::invokeMethod(&dialog, "_q_checkFields");
        }
    });
}

}  // namespace

DialogPrinterProvider::DialogPrinterProvider() = default;
DialogPrinterProvider::~DialogPrinterProvider() = default;

QPrinter* DialogPrinterProvider::Choose() {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), nullptr);
    AcceptPipesWithoutOpening(dialog);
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
    if (PrintsToFile(*printer)) return PrintToFile(*printer, draw);

    QPainter painter;
    if (!painter.begin(printer)) return {PrintStatus::Failed, "The print job could not be started. " + Where(*printer)};
    const bool pagesStarted = DrawPages(painter, *printer, printer->resolution(), draw);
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
