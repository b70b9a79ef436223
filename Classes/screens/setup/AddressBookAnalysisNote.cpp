/*
 * Chooses one of three translated texts by the member count, taking a negative count as none.
 */
#include "screens/setup/AddressBookAnalysisNote.h"

QString AddressBookAnalysisNote::text(int members, const QString& names) {
    if (members <= 0) {
        return qtTrId("AddressBookAnalysisNone");
    }
    if (members == 1) {
        return qtTrId("AddressBookAnalysisOne").arg(names);
    }
    // Passing both values in one arg() call keeps a "%1" inside a name from being replaced.
    return qtTrId("AddressBookAnalysisEnded").arg(QString::number(members), names);
}
