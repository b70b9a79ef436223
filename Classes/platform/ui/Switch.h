#pragma once

#include <QAbstractButton>

// The handset's on/off switch (94 x 27): a tap turns it over and tells valueChanged.
class Switch : public QAbstractButton {
    Q_OBJECT
public:
    explicit Switch(QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    // In code: no valueChanged.
    void setOn(bool on, bool animated = false);
    int tag() const { return m_tag; }
    void setTag(int tag) {
        m_tag = tag;
        setProperty("viewTag", tag);
    }
    QSize sizeHint() const override { return QSize(94, 27); }

signals:
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_tag = 0;
};
