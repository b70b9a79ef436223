#pragma once

#include <QObject>

// The application badge: the number shown beside the program's name (on this desktop, in the
// phone window's status bar). Zero shows no badge.
class Badge : public QObject {
    Q_OBJECT
public:
    static Badge* instance();
    static int number();
    static void setNumber(int number);

signals:
    void changed(int number);

private:
    Badge() = default;
    int m_number = 0;
};
