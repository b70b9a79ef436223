/*
 * Builds a plain white view that shows the screen's interface-file name above a translated notice,
 * and lets the window turn to any orientation while it is on top.
 */
#include "platform/ui/PlaceholderScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/Label.h"

PlaceholderScreen::PlaceholderScreen(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(nibName);
}

bool PlaceholderScreen::shouldAutorotateToInterfaceOrientation(int) {
    return true;
}

void PlaceholderScreen::loadView() {
    auto* view = new QWidget;
    // A plain child widget paints no background by default, so without this the white set in the
    // palette below would not show.
    view->setAutoFillBackground(true);
    QPalette colours = view->palette();
    colours.setColor(QPalette::Window, Qt::white);
    view->setPalette(colours);
    auto* layout = new QVBoxLayout(view);
    auto* name = new Label(nibName(), view);
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet("font-size: 18px; font-weight: bold; color: rgb(40, 40, 40);");
    auto* note = new Label(qtTrId("ScreenNotBuiltYet"), view);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setStyleSheet("color: rgb(110, 110, 110);");
    // With a stretch at each end the two labels stay together in the middle, whatever the height.
    layout->addStretch();
    layout->addWidget(name);
    layout->addWidget(note);
    layout->addStretch();
    setView(view);
}
