#pragma once

#include <QWidget>

class QVBoxLayout;
class Switch;

// The look the settings pages share: a grey page holding white rounded groups of rows, each a
// label with a switch or a button.
class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPanel(QWidget* parent = nullptr);

    // Starts a new white group under the ones before.
    void beginGroup();
    Switch* addSwitchRow(const QString& label, const QString& objectName);
    void addWidget(QWidget* widget);
    void finish();

private:
    QVBoxLayout* m_layout = nullptr;
    QVBoxLayout* m_group = nullptr;
};
