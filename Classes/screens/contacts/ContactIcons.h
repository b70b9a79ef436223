#pragma once

#include <QPixmap>

// The icons of the contact rows, by number: the membership icon "mirvo_icon_<0 or 1>.png" and
// the operator icon "op_icon_<id>.png". A missing file gives the default icon of its kind.
class ContactIcons {
public:
    static QPixmap memberIcon(int hasMirvo);
    // Null for an id below 1 (no operator icon).
    static QPixmap providerIcon(int providerId);
};
