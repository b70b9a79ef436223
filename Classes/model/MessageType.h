#pragma once

// What a message is: 0 for a new or reset one.
enum MessageType {
    MessageTypeReceived = 1,
    MessageTypeSent = 2,
    MessageTypeDraft = 3,
};

// Whether least-cost routing may replace a message's account.
enum LCRStatus {
    LCRStatusAutomatic = 0,
    LCRStatusFixed = 1,
};

// The id of the composer's own draft in the message store.
inline constexpr int DefaultDraftId = -1;

// The pseudo-number of messages posted to Twitter through the service, and the prefix of the
// senders of messages downloaded from Twitter.
inline constexpr char TwitterTrackingNumber[] = "2288";
inline constexpr char TwitterContactPrefix[] = "2288_";
