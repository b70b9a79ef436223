#pragma once

#include <QList>
#include <QRectF>

#include "model/ContactLike.h"

// The rules of the recipients row apart from its widgets.
class RecipientRules {
public:
    // The service id of a special-number contact (its "service_id"), 0 for any other.
    static int specialNumberServiceId(const ContactLike& contact);
    // The status of a list of recipients: the first special number with a service id above 0,
    // else 0. Computed again after every change, so that removing an ordinary recipient beside
    // a special one keeps the row locked.
    static int specialNumberStatus(const QList<ContactPtr>& receivers);
    // The row's height: the balloons' height, plus 35 for the field under them.
    static int cellHeight(qreal balloonsHeight, bool hasRecipients);
    // Where the type-ahead list goes under a row of that height; never a negative height.
    static QRectF typeAheadFrame(int rowHeight, bool landscape);
    // A touch beginning on the row right of this opens the contact picker.
    static constexpr qreal kPickerTouchX = 270;
};
