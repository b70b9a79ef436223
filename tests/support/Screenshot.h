#pragma once

#include <QString>

class QWidget;

namespace TestSupport {
// Renders the widget (and what it holds) offscreen into <build>/screenshots/<name>.png, for a
// person to look at. Returns the file's path, or an empty string when it could not be written.
QString saveScreenshot(QWidget* widget, const QString& name);
// Lets queued work, layouts and paints run.
void settle();
}  // namespace TestSupport
