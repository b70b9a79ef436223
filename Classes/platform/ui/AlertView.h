#pragma once

#include "platform/ui/AlertOverlay.h"

class QLabel;

// An alert view in the phone's look: a blue rounded box in the middle of the window with the
// title, the message and the buttons; two buttons side by side (the cancel button on the left),
// more stacked with the cancel button at the bottom. Indices are the presentation's.
class AlertView : public AlertOverlay {
    Q_OBJECT
public:
    static constexpr int kWidth = 284;

    AlertView(AlertPresentation* presentation, QWidget* host);

protected:
    void layoutPanel() override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_message = nullptr;
};
