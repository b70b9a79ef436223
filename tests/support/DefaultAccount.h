#pragma once

#include <QString>

namespace TestSupport {
// Stores the default account a signed-in user has, "Mine" on the Standard service, with the
// signature when one is given. Its id; negative when it could not be stored.
int saveDefaultAccount(const QString& signature = {});
}  // namespace TestSupport
