#pragma once

#include <QHash>
#include <QList>

#include <optional>

#include "model/Account.h"
#include "screens/blocks/editor/EditorRow.h"

class TextFieldDelegate;

// The rows of the operator-site account editor, and which field each tag stands for. The
// table is built with the rows, so a tag is only ever looked up, never computed.
class AccountEditorRows {
public:
    enum Kind { Name, SmsType, Username, Password, SenderNumber };

    static constexpr int kNameTag = 201;
    static constexpr int kUsernameTag = 202;
    static constexpr int kPasswordTag = 203;
    static constexpr int kSenderTag = 204;
    static constexpr int kNameCellTag = 301;
    static constexpr int kSmsTypeCellTag = 302;
    static constexpr int kUsernameCellTag = 303;
    static constexpr int kPasswordCellTag = 304;
    static constexpr int kSenderCellTag = 305;

    // The rows for the account's service, the text rows holding the account's values.
    static AccountEditorRows build(const Account& account, TextFieldDelegate* delegate);

    const QList<EditorRow>& rows() const { return m_rows; }
    std::optional<Kind> kindOfCellTag(int cellTag) const;
    std::optional<Kind> kindOfFieldTag(int fieldTag) const;
    // The field tag of a shown text row of that kind.
    std::optional<int> fieldTagOf(Kind kind) const;

    // The optional letter is one of the pieces of the service's "&"-joined list, exactly.
    static bool showsOptional(const Service& service, const QString& letter);
    // An account worth storing: a name, and a user name and a password wherever the service
    // asks for them (a stored password the credential store cannot read counts).
    static bool isStorable(const Account& account);

private:
    void add(Kind kind, const EditorRow& row);

    QList<EditorRow> m_rows;
    QHash<int, Kind> m_byCellTag;
    QHash<int, Kind> m_byFieldTag;
};
