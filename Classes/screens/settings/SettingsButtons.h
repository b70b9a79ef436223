#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The plain pages of big buttons (the credit page, the settings menus, the connection test, the
// services update): a grey page with a column of buttons in a scroll view.
class SettingsButtons {
public:
    // A page named by its interface file, ready for buttons.
    static QWidget* page(const QString& nibName);
    static QPushButton* add(QWidget* page, const QString& objectName, const QString& title);
    // Any text of the page's own above the buttons, as plain text.
    static void addText(QWidget* page, const QString& text);
    // Ends the column.
    static void finish(QWidget* page);
};
