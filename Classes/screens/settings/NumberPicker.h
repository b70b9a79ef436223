/*
 * Keeps the numbers, the chosen one and the controller to answer to in the screen itself, so they
 * can be set before its view exists.
 */
#pragma once

#include <QPointer>
#include <QStringList>

#include "platform/ui/ViewController.h"

class QListWidget;

// A one-column list of numbers; the row chosen is selectedNumber. No screen shows it yet.
class NumberPicker : public ViewController {
    Q_OBJECT
public:
    explicit NumberPicker(const QString& nibName = QStringLiteral("NumberPicker"),
                          QObject* parent = nullptr);

    QListWidget* picker() const { return m_picker; }
    const QStringList& numberList() const { return m_numberList; }
    void setNumberList(const QStringList& numbers);
    QString selectedNumber() const { return m_selectedNumber; }
    // Stores the number only: the list's current row does not move, and the next row chosen
    // replaces it.
    void setSelectedNumber(const QString& number) { m_selectedNumber = number; }
    QObject* parentController() const { return m_parentController; }
    void setParentController(QObject* controller) { m_parentController = controller; }

    void didSelectRow(int row);

protected:
    void loadView() override;

private:
    // Null until loadView has run.
    QListWidget* m_picker = nullptr;
    QStringList m_numberList;
    QString m_selectedNumber;
    // Not owned: it turns null by itself when the controller is destroyed.
    QPointer<QObject> m_parentController;
};
