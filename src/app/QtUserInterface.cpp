#include "app/QtUserInterface.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
QWidget* DialogParent() { return QApplication::activeWindow(); }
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
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(message));
    box.setInformativeText(QString::fromStdString(explanation));
    QPushButton* ok = box.addButton(QStringLiteral("O.K."), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    if (showCancel) cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
    box.exec();
    return !(cancel && box.clickedButton() == cancel);
}
