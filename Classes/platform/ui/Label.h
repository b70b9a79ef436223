#pragma once

#include <QLabel>

// A label that shows its text as plain text, whatever the text holds.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag) {
        m_tag = tag;
        setProperty("viewTag", tag);
    }

private:
    int m_tag = 0;
};
