/*
 * Turns an account and its service's optional letters into the editor's rows, and records the kind
 * of each row under its tags as it is added. The editor then asks by tag what a touched cell or
 * field means. The completeness test reads the same letters, so an account is not held back for a
 * user name or password it has no row for.
 */
#include "screens/accounts/AccountEditorRows.h"

#include <QStringList>

#include "model/Service.h"

bool AccountEditorRows::showsOptional(const Service& service, const QString& letter) {
    // Whole pieces are compared: "u&p" shows u and p, but "u&pb" shows neither p nor b.
    return service.optionals().split('&').contains(letter);
}

// The sender number is not tested, so an account without one can still be stored.
bool AccountEditorRows::isStorable(const Account& account) {
    const Service& service = *account.service();
    if (account.name().isEmpty()) {
        return false;
    }
    if (showsOptional(service, "u") && account.username().isEmpty()) {
        return false;
    }
    // A password the store holds but could not read is there all the same.
    return !(showsOptional(service, "p") && account.password().isEmpty() &&
             !account.passwordUnavailable());
}

void AccountEditorRows::add(Kind kind, const EditorRow& row) {
    m_rows.append(row);
    m_byCellTag.insert(row.cellTag, kind);
    // A row without a field tag can only be found by its cell tag.
    if (row.tag) {
        m_byFieldTag.insert(*row.tag, kind);
    }
}

// The order is fixed but positions are not: with "u&b" the sender number is row 3, and with "b"
// alone it is row 2. Callers must therefore go by tag, not by index.
AccountEditorRows AccountEditorRows::build(const Account& account, TextFieldDelegate* delegate) {
    AccountEditorRows built;
    const Service& service = *account.service();
    built.add(Name, EditorRow::textField(qtTrId("Name"), kNameTag, account.name(), delegate,
                                         kNameCellTag));
    EditorRow type = EditorRow::summary(qtTrId("SMSType"), service.name(), kSmsTypeCellTag);
    // A stored account keeps its service; the row still opens the picker.
    type.hideArrow = account.aId() > 0;
    built.add(SmsType, type);
    if (showsOptional(service, "u")) {
        built.add(Username, EditorRow::textField(qtTrId("Username"), kUsernameTag,
                                                 account.username(), delegate, kUsernameCellTag));
    }
    if (showsOptional(service, "p")) {
        EditorRow password = EditorRow::textField(qtTrId("Password"), kPasswordTag,
                                                  account.password(), delegate, kPasswordCellTag);
        password.secure = true;
        built.add(Password, password);
    }
    if (showsOptional(service, "b")) {
        built.add(SenderNumber,
                  EditorRow::textField(qtTrId("SenderPhoneNumber:"), kSenderTag,
                                       account.senderPhoneNumber(), delegate, kSenderCellTag));
    }
    return built;
}

std::optional<AccountEditorRows::Kind> AccountEditorRows::kindOfCellTag(int cellTag) const {
    const auto found = m_byCellTag.constFind(cellTag);
    return found == m_byCellTag.constEnd() ? std::nullopt : std::optional<Kind>(found.value());
}

std::optional<AccountEditorRows::Kind> AccountEditorRows::kindOfFieldTag(int fieldTag) const {
    const auto found = m_byFieldTag.constFind(fieldTag);
    return found == m_byFieldTag.constEnd() ? std::nullopt : std::optional<Kind>(found.value());
}

std::optional<int> AccountEditorRows::fieldTagOf(Kind kind) const {
    // A reverse lookup by scanning; build adds a kind at most once, so the first match is the only
    // one.
    for (auto it = m_byFieldTag.constBegin(); it != m_byFieldTag.constEnd(); ++it) {
        if (it.value() == kind) {
            return it.key();
        }
    }
    return std::nullopt;
}
