/*
 * Builds an alert, storing a null text as an empty one.
 */
#include "managers/Alert.h"

Alert::Alert(const QString& title, const QString& text, AlertType type, AlertDelegate* delegate)
    : m_title(title),
      m_text(text.isNull() ? QString("") : text),
      m_type(type),
      m_delegate(delegate) {}
