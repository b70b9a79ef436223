/*
 * Builds the form text of a server call and turns its outcome into a single callback. Five fixed
 * fields come first, then the added ones in order, some of them scrambled beforehand. The
 * transport reports the reply's start, its data and its end, and the ending goes through deliver,
 * which empties the delegate members so that a second ending reaches nobody. The language, the
 * scrambler key and the random source are shared by the whole process.
 */
#include "service/Request.h"

#include <QRandomGenerator>
#include <QStringDecoder>

#include <array>

#include "MirvoBuildConfig.h"
#include "platform/Log.h"
#include "service/LoggedText.h"
#include "service/Response.h"

namespace {
const char kClientId[] = "16";

// A static inside a function is built on first use, so it is ready even for static objects of
// other files; the two accessors below rely on this too.
QString& currentAppLang() {
    static QString language = "1";
    return language;
}

QByteArray& scramblerKey() {
    static QByteArray key = MIRVO_SCRAMBLER_KEY;
    return key;
}

// Empty unless setRandomSource has been called, and empty means the system generator.
Request::RandomSource& randomSource() {
    static Request::RandomSource source;
    return source;
}

// Anything not listed is escaped, so a space becomes "%20" rather than "+", and "~" becomes "%7E".
bool isUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_';
}

const char kHexDigits[] = "0123456789ABCDEF";

// Appends the wire form of each byte; bytes are taken unsigned so that those of non-ASCII
// characters get their own escapes.
void appendEncoded(QByteArray& out, const QByteArray& bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            out.append(c);
        } else {
            // The high half of the byte gives the first digit: "é" is the bytes C3 A9 in UTF-8 and
            // goes out as "%C3%A9".
            const char escape[3] = {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
            out.append(escape, 3);
        }
    }
}

// Raw 32-bit values for one scrambling: the eight it needs come from the system in one call
// (one system call instead of eight); a value drawn again comes on its own.
class RawDraws {
public:
    RawDraws() {
        // With a source set, next() never reads the prefetched values, so the system call is
        // spared.
        if (!randomSource()) {
            QRandomGenerator::system()->fillRange(m_values, kPrefetched);
        }
    }
    quint32 next() {
        if (const Request::RandomSource& source = randomSource()) {
            return source();
        }
        // After the eight are used up, which happens only when a value was rejected, each further
        // one is drawn singly.
        return m_used < kPrefetched ? m_values[m_used++] : QRandomGenerator::system()->generate();
    }

private:
    static constexpr int kPrefetched = 8;
    quint32 m_values[kPrefetched] = {};
    int m_used = 0;
};

// A value from 0 to 92, uniform: raw values at or above the largest multiple of 93 that fits in
// 32 bits are drawn again, so no value is favoured.
int randomPrintableOffset(RawDraws& draws) {
    constexpr quint64 kRange = 93;
    // 93 * 46182444 = 4294967292, so only the top four 32-bit values are rejected. Without the
    // limit, the remainders 0 to 3 would come up slightly more often.
    constexpr quint32 kLimit = static_cast<quint32>((Q_UINT64_C(1) << 32) / kRange * kRange);
    for (;;) {
        const quint32 value = draws.next();
        if (value < kLimit) {
            return static_cast<int>(value % kRange);
        }
    }
}
}  // namespace

// The language is copied here, so a later setAppLang affects only requests made after it.
Request::Request()
    : m_reqID("i", QString()),
      m_clientID("c", kClientId),
      m_clientVersion("v", MIRVO_BUILD_NUMBER),
      m_userLang("l", currentAppLang()),
      m_action("a", QString()) {}

void Request::setAppLang(const QString& languageCode) {
    // Every code other than "it" selects "2"; before the first call the value is "1".
    currentAppLang() = languageCode == "it" ? "1" : "2";
}

QString Request::appLang() {
    return currentAppLang();
}

void Request::addField(const Field& field) {
    m_dynamicFields.append(field);
}

// Shares ownership, so the delegate stays alive until the answer. Setting either form of delegate
// drops the other.
void Request::setResponseDelegate(std::shared_ptr<ResponseDelegate> delegate) {
    m_responseDelegate = std::move(delegate);
    m_guardedDelegate = {};
}

void Request::setResponseDelegate(ResponseDelegate* delegate) {
    m_responseDelegate.reset();
    m_guardedDelegate = delegate;
    // The guard comes out empty for a delegate that is not a QObject. The request can still be
    // sent, but its answer will reach nobody, and this line is the only sign of it.
    if (delegate && !m_guardedDelegate) {
        Log::line("Response delegate ignored: it is not a QObject");
    }
}

QString Request::postString() const {
    return buildPostString(false);
}

QString Request::loggedPostString() const {
    return LoggedText::shortened(buildPostString(true));
}

// With forLog, an encrypted field keeps its name and "=" but loses its value; other fields appear
// as they are sent.
QString Request::buildPostString(bool forLog) const {
    QByteArray body;
    body.reserve(64);
    const Field* fixed[] = {&m_reqID, &m_clientID, &m_clientVersion, &m_userLang, &m_action};
    bool first = true;
    for (const Field* field : fixed) {
        if (!first) {
            body.append('&');
        }
        first = false;
        // Fixed fields go in unescaped, so their values must not contain characters such as "&"
        // that would split the form.
        body.append(field->name().toUtf8()).append('=').append(field->value().toUtf8());
    }
    for (const Field& field : m_dynamicFields) {
        body.append('&').append(field.name().toUtf8()).append('=');
        // Such a value is percent-encoded already; encoding it again would turn each "%" into
        // "%25".
        if (field.encrypted()) {
            if (!forLog) {
                body.append(field.value().toUtf8());
            }
        } else {
            appendEncoded(body, field.value().toUtf8());
        }
    }
    return QString::fromUtf8(body);
}

void Request::didReceiveResponse() {
    if (m_cancelled) {
        return;
    }
    // Bytes gathered before this point belong to an earlier response and must not be mixed with
    // the new body.
    m_responseData.clear();
}

void Request::didReceiveData(const QByteArray& data) {
    if (m_cancelled || m_replyTooLarge) {
        return;
    }
    // Checked before appending, so the buffer never grows past the limit; a reply of exactly
    // kMaxReplyBytes is still accepted.
    if (m_responseData.size() + data.size() > kMaxReplyBytes) {
        // Nothing more is kept: the reply will be a failed connection.
        m_replyTooLarge = true;
        m_responseData.clear();
        return;
    }
    m_responseData.append(data);
}

void Request::connectionDidFinishLoading() {
    if (m_cancelled) {
        // Lets go of the delegate without calling it, which also ends any shared ownership held
        // here.
        m_responseDelegate.reset();
        m_guardedDelegate = {};
        return;
    }
    if (m_replyTooLarge) {
        Log::line(QString("Response from server refused: over %1 bytes")
                      .arg(QString::number(kMaxReplyBytes)));
        deliverError();
        return;
    }
    // A body that is not valid UTF-8 reads as no text at all, which parses to a reply without
    // a code.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The explicit QString matters: decode() returns a lazy object, and the conversion that
    // hasError() reports on happens in this assignment.
    QString text = decoder.decode(m_responseData);
    if (decoder.hasError()) {
        text = QString();
    }
    Log::line(QString("Response from server: %1").arg(LoggedText::shortened(text)));
    deliverSuccess(Response::responseFromString(text));
}

void Request::didFailWithError(const QString& error) {
    deliverError();
}

// A third outcome beside success and error; it uses up the delegate just as they do.
void Request::didWithhold() {
    deliver([](ResponseDelegate& delegate) { delegate.requestWithheld(); });
}

void Request::deliverSuccess(const Response& response) {
    deliver([&response](ResponseDelegate& delegate) { delegate.requestSuccess(response); });
}

void Request::deliverError() {
    deliver([](ResponseDelegate& delegate) { delegate.requestError(); });
}

void Request::deliver(const std::function<void(ResponseDelegate&)>& callback) {
    // Taken out first: the request answers once, and the answering instance lives through
    // its own callback.
    const std::shared_ptr<ResponseDelegate> owned = std::move(m_responseDelegate);
    const DelegateRef<ResponseDelegate> guarded = std::exchange(m_guardedDelegate, {});
    // Tested after the delegates are taken out, so a cancelled request releases them as well.
    if (m_cancelled) {
        return;
    }
    if (owned) {
        callback(*owned);
    } else if (ResponseDelegate* delegate = guarded.get()) {
        callback(*delegate);
    }
}

QString Request::urlEncoded(int byte) {
    // Only the low eight bits count: -61 and 195 both become C3, so a signed char may be passed.
    const auto value = static_cast<unsigned char>(byte);
    if (isUnreserved(value)) {
        return QString(QChar(value));
    }
    return "%" + hexString(value);
}

QString Request::urlEncoded(int byte, bool base64) {
    const QString encoded = urlEncoded(byte);
    // Only "/" is spared in Base64 text; "+" and "=" still go out as "%2B" and "%3D".
    return base64 && encoded == "%2F" ? QString("/") : encoded;
}

// Gives two digits even for small values: 10 becomes "0A".
QString Request::hexString(int value) {
    const auto byte = static_cast<unsigned char>(value);
    const QChar digits[2] = {QChar(kHexDigits[byte >> 4]), QChar(kHexDigits[byte & 0x0F])};
    return QString(digits, 2);
}

QString Request::urlEncodedText(const QString& text) {
    QByteArray out;
    appendEncoded(out, text.toUtf8());
    return QString::fromLatin1(out);
}

Field Request::scrambledField(const QString& name, const QString& value) {
    // The true marks the value as encrypted, so buildPostString neither escapes it again nor puts
    // it in the log.
    return Field(name, mirvoEncrypt(value), true);
}

// Puts four random characters before and four after the UTF-8 bytes, XORs the whole run with the
// repeating key and percent-encodes the result. For "ab" that is ten codes: 0 to 3 random, 4 and 5
// the text, 6 to 9 random. The random ends make the same text come out differently from call to
// call.
QString Request::mirvoEncrypt(const QString& text) {
    const QByteArray& key = scramblerKey();
    const qsizetype keyLength = key.size();
    auto keyAt = [&](qsizetype position) {
        // The key starts over when the position passes its end; the division needs a key that is
        // not empty.
        return static_cast<unsigned char>(key.at(position % keyLength));
    };
    const QByteArray bytes = text.toUtf8();
    const qsizetype n = bytes.size();
    RawDraws draws;
    QByteArray codes;
    codes.reserve(n + 8);
    for (int k = 0; k < 4; ++k) {
        // Offsets 0 to 92 plus 32 give the printable codes 32 to 124.
        codes.append(static_cast<char>((randomPrintableOffset(draws) + 32) ^ keyAt(k)));
    }
    for (qsizetype j = 0; j < n; ++j) {
        // The key position runs on from the four leading codes, so text byte 0 uses key position
        // 4; the trailing codes continue from n + 4.
        codes.append(static_cast<char>(static_cast<unsigned char>(bytes.at(j)) ^ keyAt(j + 4)));
    }
    for (int k = 0; k < 4; ++k) {
        codes.append(static_cast<char>((randomPrintableOffset(draws) + 32) ^ keyAt(n + 4 + k)));
    }
    QByteArray out;
    // Room for the longest case, in which every code becomes a three-character escape.
    out.reserve(codes.size() * 3);
    appendEncoded(out, codes);
    return QString::fromLatin1(out);
}

// Passing an empty source goes back to the system generator.
void Request::setRandomSource(RandomSource source) {
    randomSource() = std::move(source);
}

void Request::setScramblerKey(const QByteArray& key) {
    // An empty key is not stored but brings back the build's own, because mirvoEncrypt divides by
    // the key's length.
    scramblerKey() = key.isEmpty() ? QByteArray(MIRVO_SCRAMBLER_KEY) : key;
}
