#include "app/QtUserInterface.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

QWidget* DialogParent() { return QApplication::activeWindow(); }

// A message box takes the width its message needs, and its explanation
// wraps to that: under a short message ("Printing failed.") a long
// explanation would break after every other word into a tall, thin box. The
// explanation's widest line sets the least width instead, up to half the
// screen, beyond which it wraps.
void WidenForExplanation(QMessageBox& box, const QString& explanation) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (!label) return;
    int widest = 0;
    for (const QString& line : explanation.split(QLatin1Char('\n')))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    // A little slack: a line laid out exactly to its width can still wrap.
    const int needed = widest + 2 * label->margin() + 4;
    const QScreen* screen = box.screen();
    const int limit = screen ? screen->availableGeometry().width() / 2 : 500;
    label->setMinimumWidth(std::min(needed, limit));
}

}  // namespace

std::optional<std::string> QtUserInterface::ChooseSaveFile(const std::string& defaultName) {
    const QString start = QDir::home().filePath(QString::fromStdString(defaultName));
    const QString path = QFileDialog::getSaveFileName(DialogParent(), QString(), start);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtUserInterface::ChooseOpenFile() {
    const QString path = QFileDialog::getOpenFileName(DialogParent(), QString(), QDir::homePath());
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

bool QtUserInterface::ShowMessage(const std::string& message, const std::string& explanation,
                                  bool showCancel) {
    QMessageBox box(DialogParent());
    box.setWindowModality(Qt::ApplicationModal);
    // Errors, verdicts and questions alike carry the plain note icon.
    box.setIcon(QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(message));
    box.setInformativeText(QString::fromStdString(explanation));
    WidenForExplanation(box, box.informativeText());
    QPushButton* ok = box.addButton(QStringLiteral("O.K."), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    if (showCancel) cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
    box.exec();
    return !(cancel && box.clickedButton() == cancel);
}
