#pragma once

#include <QWidget>

class ActivityIndicator;

// The dimming overlay with a large white spinner that covers a page while long work runs. It
// covers its parent whole and follows the parent's size.
class BlackLoadingView : public QWidget {
    Q_OBJECT
public:
    explicit BlackLoadingView(QWidget* parent = nullptr);

    ActivityIndicator* loading() const { return m_loading; }
    // Puts the overlay over the whole of a new parent (or takes it off the screen with null).
    void coverView(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ActivityIndicator* m_loading = nullptr;
};
