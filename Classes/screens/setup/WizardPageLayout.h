#pragma once

#include <QString>

class QPushButton;
class QVBoxLayout;
class QWidget;
class Label;
class TextField;

// The content of the wizard's pages, one builder per interface file. Every control carries the
// tag the wizard finds it by; pages with text fields hold their content in a scroll view (tag
// 5), and pages that can show they are busy have a view 10 with the spinner 11 in it.
class WizardPageLayout {
public:
    // Fills the view with the page of that interface file; false for a name it does not know.
    static bool build(const QString& nibName, QWidget* view);

    // The pages' background.
    static void stylePage(QWidget* view);
    // The parts, for the pages built elsewhere (the sign-up page).
    static QPushButton* button(const QString& key, int tag, QWidget* parent);
    static Label* label(const QString& key, int tag, bool title, QWidget* parent);
    static TextField* field(int tag, const QString& placeholderKey, QWidget* parent);
    // View 10 holding spinner 11, hidden until the page is busy.
    static QWidget* loadingView(QWidget* parent);
    // A scroll view (tag 5) filling the view; its content gets the returned layout.
    static QVBoxLayout* scrollingContent(QWidget* view);
};
