#pragma once

#include <QString>

class QWidget;

namespace TestSupport {
// Renders the widget (and what it holds) offscreen into <build>/screenshots/<name>.png, for a
// person to look at. Returns the file's path, or an empty string when it could not be written.
QString saveScreenshot(QWidget* widget, const QString& name);
// Lets queued work, layouts and paints run.
void settle();
// Lets the event loop run until every request on the process's network has been answered and
// delivered, so that a test ends with nothing in flight; false when one is still open after
// timeoutMs.
bool settleUntilNoRequestIsOpen(int timeoutMs = 20000);
}  // namespace TestSupport
