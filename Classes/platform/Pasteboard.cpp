/*
 * Passes plain text to and from the clipboard of the running QGuiApplication, which must exist
 * first.
 */
#include "platform/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

void Pasteboard::setString(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString Pasteboard::string() {
    return QGuiApplication::clipboard()->text();
}
