/*
 * Builds labels that show markup as literal text and offer no text interaction.
 */
#include "platform/ui/Label.h"

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

Label::Label(const QString& text, QWidget* parent) : Label(parent) {
    setText(text);
}
