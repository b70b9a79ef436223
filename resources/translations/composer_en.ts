<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Select">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="Compose">
        <source>Compose</source>
        <translation>Compose</translation>
    </message>
    <message id="NoRecipient">
        <source>Add at least one recipient.</source>
        <translation>Add at least one recipient.</translation>
    </message>
    <message id="MessageTextMissing">
        <source>Write the text of the message.</source>
        <translation>Write the text of the message.</translation>
    </message>
    <message id="InvalidRecipientPhoneNumber">
        <source>%1 is not a valid phone number.</source>
        <translation>%1 is not a valid phone number.</translation>
    </message>
    <message id="NoPictureAllowed">
        <source>Pictures can only be sent with the Standard service.</source>
        <translation>Pictures can only be sent with the Standard service.</translation>
    </message>
    <message id="AddSignature?">
        <source>Add your signature?</source>
        <translation>Add your signature?</translation>
    </message>
    <message id="TakePicture?">
        <source>Add a picture</source>
        <translation>Add a picture</translation>
    </message>
    <message id="BrowsePictures">
        <source>Choose from pictures</source>
        <translation>Choose from pictures</translation>
    </message>
    <message id="TakePicture">
        <source>Take a picture</source>
        <translation>Take a picture</translation>
    </message>
    <message id="Picture">
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message id="Info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="Important">
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message id="SendingCount">
        <source>Sending %1 of %2...</source>
        <translation>Sending %1 of %2...</translation>
    </message>
    <message id="PreSend">
        <source>Preparing...</source>
        <translation>Preparing...</translation>
    </message>
    <message id="MessageSent">
        <source>Message sent</source>
        <translation>Message sent</translation>
    </message>
    <message id="MessageSentUsingMirvo">
        <source>Message sent with %1</source>
        <translation>Message sent with %1</translation>
    </message>
    <message id="SMSCost">
        <source>Cost: %1</source>
        <translation>Cost: %1</translation>
    </message>
    <message id="LeftSMSForAccount">
        <source>. Messages left: %1</source>
        <translation>. Messages left: %1</translation>
    </message>
    <message id="RunningOutBoughtCredit">
        <source>Only %1 bought messages are left on %2.</source>
        <translation>Only %1 bought messages are left on %2.</translation>
    </message>
    <message id="RunningOutGiftCredit">
        <source>Only %1 free messages are left on %2.</source>
        <translation>Only %1 free messages are left on %2.</translation>
    </message>
    <message id="BoughtCreditRunOut">
        <source>%1 bought messages left on %2: your credit has run out.</source>
        <translation>%1 bought messages left on %2: your credit has run out.</translation>
    </message>
    <message id="GiftCreditCreditRunOut">
        <source>%1 free messages left on %2: your free credit has run out.</source>
        <translation>%1 free messages left on %2: your free credit has run out.</translation>
    </message>
    <message id="GiftCreditCreditRunOutCanSendInvites">
        <source>%1 free messages left on %2: invite your friends to earn more.</source>
        <translation>%1 free messages left on %2: invite your friends to earn more.</translation>
    </message>
    <message id="MirvoUpdate1">
        <source>A new version of the application is available.</source>
        <translation>A new version of the application is available.</translation>
    </message>
    <message id="SitePromotion">
        <source>A promotion is waiting for you on the web site.</source>
        <translation>A promotion is waiting for you on the web site.</translation>
    </message>
    <message id="PersonalPromotion">
        <source>A personal promotion is waiting for you.</source>
        <translation>A personal promotion is waiting for you.</translation>
    </message>
    <message id="InviteFriend?">
        <source>%1 does not use the service yet. Send an invitation?</source>
        <translation>%1 does not use the service yet. Send an invitation?</translation>
    </message>
    <message id="MultipleSendFailed">
        <source>Some messages could not be sent.</source>
        <translation>Some messages could not be sent.</translation>
    </message>
    <message id="RetrySend">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="InviteSent">
        <source>The invitation has been sent.</source>
        <translation>The invitation has been sent.</translation>
    </message>
</context>
</TS>
