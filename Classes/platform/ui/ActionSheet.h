#pragma once

#include <QPointer>

#include "platform/ui/AlertOverlay.h"

class QLabel;

// An action sheet in the phone's look: a dark panel at the bottom of its view with the title
// and full-width buttons in index order (the destructive one red and first, the cancel one dark
// and last).
class ActionSheet : public AlertOverlay {
    Q_OBJECT
public:
    // anchor: the view the sheet rises from (its bottom edge); null means the whole host.
    ActionSheet(AlertPresentation* presentation, QWidget* host, QWidget* anchor);

protected:
    void layoutPanel() override;

private:
    QLabel* m_title = nullptr;
    QPointer<QWidget> m_anchor;
};
