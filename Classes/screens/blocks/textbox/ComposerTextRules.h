#pragma once

#include <QString>
#include <QStringList>

// The rules of the message text box, apart from any widget: how many characters a text counts
// as, what the counter shows and which edits are let through. Characters the service sends as
// two (the escape characters of the SMS alphabet) are given by the screen; the social screen
// gives none.
class ComposerTextRules {
public:
    enum class Edit {
        Accept,
        Refuse,  // the edit would make the counted text longer than the maximum
        Send,    // a typed line break: never inserted, the screen sends instead
    };

    // The text's UTF-16 length plus one for every occurrence of a special character.
    static int countedLength(const QString& text, const QStringList& specialCharacters);
    // Characters left: the maximum less the counted length (may be negative).
    static int charactersLeft(const QString& text, int maxLength,
                              const QStringList& specialCharacters);
    // The counter's text: the number, or nothing once the text is over the maximum.
    static QString counterText(int left);

    // The edit that replaces length units at location of text with replacement. An edit that
    // does not make the counted text longer is always let through, also while the text is
    // already over the maximum, so that an over-long text can be shortened key by key.
    static Edit checkEdit(const QString& text, int location, int length, const QString& replacement,
                          int maxLength, const QStringList& specialCharacters);
    // The text after that edit (the range is held inside the text).
    static QString editedText(const QString& text, int location, int length,
                              const QString& replacement);
};
