#pragma once

#include <QWidget>

// Stands for the handset's on-screen keyboard in the area it would cover; the typing itself
// comes from the real keyboard.
class KeyboardPanel : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardPanel(QWidget* parent = nullptr);

    // The title of the return key ("Send", ...); empty gives "return".
    void setReturnKeyTitle(const QString& title);
    QString returnKeyTitle() const { return m_returnKeyTitle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_returnKeyTitle;
};
