<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="GENERIC_NETWORK_ERROR">
        <source>The service cannot be reached. Check your connection and try again.</source>
        <translation>The service cannot be reached. Check your connection and try again.</translation>
    </message>
    <message id="GENERIC_ERROR_STRING">
        <source>An error occurred</source>
        <translation>An error occurred</translation>
    </message>
    <message id="OK_GENERIC">
        <source>Done.</source>
        <translation>Done.</translation>
    </message>
    <message id="OK_CONNECTION_TEST">
        <source>The connection to the service works.</source>
        <translation>The connection to the service works.</translation>
    </message>
    <message id="OK_MESSAGE_SENT">
        <source>Message sent.</source>
        <translation>Message sent.</translation>
    </message>
    <message id="OK_MAIL_SENT">
        <source>Message sent by e-mail.</source>
        <translation>Message sent by e-mail.</translation>
    </message>
    <message id="OK_FIRST_SMS_FREE">
        <source>Your first message is free.</source>
        <translation>Your first message is free.</translation>
    </message>
    <message id="OK_CAPTCHA">
        <source>Type the code shown in the picture to send the message.</source>
        <translation>Type the code shown in the picture to send the message.</translation>
    </message>
    <message id="KO_DUPLICATE_REQUEST">
        <source>This request has already been received.</source>
        <translation>This request has already been received.</translation>
    </message>
    <message id="KO_WRONG_INPUT">
        <source>Some of the data sent is not valid.</source>
        <translation>Some of the data sent is not valid.</translation>
    </message>
    <message id="KO_RECIPIENT_NOT_VALID">
        <source>The recipient's number is not valid.</source>
        <translation>The recipient's number is not valid.</translation>
    </message>
    <message id="KO_RECIPIENT_INTERNATIONAL">
        <source>Messages to foreign numbers cannot be sent with this service.</source>
        <translation>Messages to foreign numbers cannot be sent with this service.</translation>
    </message>
    <message id="KO_TEXT_TOO_LONG">
        <source>The text is too long.</source>
        <translation>The text is too long.</translation>
    </message>
    <message id="KO_MIRVO_WRONG_USER_OR_PASS">
        <source>Wrong Mirvo user name or password.</source>
        <translation>Wrong Mirvo user name or password.</translation>
    </message>
    <message id="KO_MIRVO_EMAIL_NOT_VALIDATED">
        <source>Your e-mail address has not been confirmed yet.</source>
        <translation>Your e-mail address has not been confirmed yet.</translation>
    </message>
    <message id="KO_SERVICE_WRONG_USER_OR_PASS">
        <source>Wrong user name or password for the operator's site.</source>
        <translation>Wrong user name or password for the operator's site.</translation>
    </message>
    <message id="KO_SERVICE_INCOMPLETE_REGISTRATION">
        <source>Your registration on the operator's site is not complete.</source>
        <translation>Your registration on the operator's site is not complete.</translation>
    </message>
    <message id="KO_SERVICE_MISS_AT_IN_USER">
        <source>The user name for this service must contain "@".</source>
        <translation>The user name for this service must contain "@".</translation>
    </message>
    <message id="KO_SERVICE_WRONG_EMAIL">
        <source>The e-mail address for this service is not valid.</source>
        <translation>The e-mail address for this service is not valid.</translation>
    </message>
    <message id="KO_FREE_MESSAGE_LEFT">
        <source>You have no free messages left on this service.</source>
        <translation>You have no free messages left on this service.</translation>
    </message>
    <message id="KO_FREE_CREDIT_LEFT">
        <source>You have no free credit left on this service.</source>
        <translation>You have no free credit left on this service.</translation>
    </message>
    <message id="KO_RECIPIENT_NOT_VODAFONE">
        <source>This service only sends to Vodafone numbers.</source>
        <translation>This service only sends to Vodafone numbers.</translation>
    </message>
    <message id="KO_WRONG_VODAFONE_SENDER">
        <source>The Vodafone sender number is not valid.</source>
        <translation>The Vodafone sender number is not valid.</translation>
    </message>
    <message id="KO_WRONG_VODAFONE_BM">
        <source>The Vodafone sender is not enabled for this service.</source>
        <translation>The Vodafone sender is not enabled for this service.</translation>
    </message>
    <message id="KO_RECIPIENT_NOT_TIM">
        <source>This service only sends to TIM numbers.</source>
        <translation>This service only sends to TIM numbers.</translation>
    </message>
    <message id="KO_MAX_SMS_RECIPIENT">
        <source>You have reached the most messages for this recipient.</source>
        <translation>You have reached the most messages for this recipient.</translation>
    </message>
    <message id="KO_CAPTCHA_WRONG_CODE">
        <source>The code you typed is wrong.</source>
        <translation>The code you typed is wrong.</translation>
    </message>
    <message id="KO_CAPTCHA_WRONG_LENGTH">
        <source>The code you typed has the wrong length.</source>
        <translation>The code you typed has the wrong length.</translation>
    </message>
    <message id="KO_CAPTCHA_TIMEOUT">
        <source>The time to type the code has run out.</source>
        <translation>The time to type the code has run out.</translation>
    </message>
    <message id="KO_CAPTCHA_MAX_TRIES">
        <source>Too many wrong codes.</source>
        <translation>Too many wrong codes.</translation>
    </message>
    <message id="KO_CAPTCHA_GENERIC_ERROR">
        <source>The code could not be checked.</source>
        <translation>The code could not be checked.</translation>
    </message>
    <message id="KO_USERNAME_NOT_AVAILABLE">
        <source>This user name is already taken.</source>
        <translation>This user name is already taken.</translation>
    </message>
    <message id="KO_USERNAME_NOT_VALID">
        <source>This user name is not valid.</source>
        <translation>This user name is not valid.</translation>
    </message>
    <message id="KO_SMS_NOT_RECEIVED">
        <source>The confirmation message has not been received.</source>
        <translation>The confirmation message has not been received.</translation>
    </message>
    <message id="KO_SYMBIAN_UNKWOWN_NUMBER">
        <source>Your phone number is not known.</source>
        <translation>Your phone number is not known.</translation>
    </message>
    <message id="KO_EMAIL_NOT_VALID">
        <source>The e-mail address is not valid.</source>
        <translation>The e-mail address is not valid.</translation>
    </message>
    <message id="KO_NUMBER_NOT_VALID">
        <source>The phone number is not valid.</source>
        <translation>The phone number is not valid.</translation>
    </message>
    <message id="KO_NUMBER_ALREADY_ASSOCIATED">
        <source>This phone number already belongs to another user.</source>
        <translation>This phone number already belongs to another user.</translation>
    </message>
    <message id="KO_REG_SESSION_ID_NOT_VALID">
        <source>The registration has expired. Please start again.</source>
        <translation>The registration has expired. Please start again.</translation>
    </message>
    <message id="KO_REG_INCOMPLETE_PN_REQUIRED">
        <source>To complete the registration, enter your phone number.</source>
        <translation>To complete the registration, enter your phone number.</translation>
    </message>
    <message id="KO_EMAIL_ALREADY_REGISTERED">
        <source>This e-mail address is already registered.</source>
        <translation>This e-mail address is already registered.</translation>
    </message>
    <message id="KO_USERNAME_TOO_SHORT">
        <source>The user name is too short.</source>
        <translation>The user name is too short.</translation>
    </message>
    <message id="KO_PASSWORD_TOO_SHORT">
        <source>The password is too short.</source>
        <translation>The password is too short.</translation>
    </message>
    <message id="KO_PASSWORD_EQUAL_USERNAME">
        <source>The password must differ from the user name.</source>
        <translation>The password must differ from the user name.</translation>
    </message>
    <message id="KO_PASSWORD_TOO_SIMPLE">
        <source>The password is too simple.</source>
        <translation>The password is too simple.</translation>
    </message>
    <message id="KO_USERNAME_NOT_REGISTERED">
        <source>This user name is not registered.</source>
        <translation>This user name is not registered.</translation>
    </message>
    <message id="KO_GENERIC_ERROR">
        <source>The request could not be completed.</source>
        <translation>The request could not be completed.</translation>
    </message>
    <message id="KO_SERVICE_DOWN">
        <source>The service is not working right now. Try again later.</source>
        <translation>The service is not working right now. Try again later.</translation>
    </message>
    <message id="KO_TEMPORARY_FAILURE">
        <source>A temporary failure occurred. Try again later.</source>
        <translation>A temporary failure occurred. Try again later.</translation>
    </message>
    <message id="KO_SERVICE_NOT_MORE_AVAILABLE">
        <source>This service is no longer available.</source>
        <translation>This service is no longer available.</translation>
    </message>
    <message id="KO_OLD_VERSION">
        <source>This version of Mirvo is too old. Please update it.</source>
        <translation>This version of Mirvo is too old. Please update it.</translation>
    </message>
    <message id="KO_MAINTENANCE">
        <source>The service is under maintenance. Try again later.</source>
        <translation>The service is under maintenance. Try again later.</translation>
    </message>
    <message id="KO_FREE_END">
        <source>The free messages for today are over.</source>
        <translation>The free messages for today are over.</translation>
    </message>
    <message id="KO_SERVICE_TESTING">
        <source>This service is being tested and cannot be used yet.</source>
        <translation>This service is being tested and cannot be used yet.</translation>
    </message>
    <message id="KO_USER_BANNED_SITES">
        <source>Your account cannot use the operators' sites.</source>
        <translation>Your account cannot use the operators' sites.</translation>
    </message>
    <message id="KO_USER_MIRVO_SITES">
        <source>This operator's site can only be used through Mirvo.</source>
        <translation>This operator's site can only be used through Mirvo.</translation>
    </message>
    <message id="KO_MESSAGES_NEVER_BOUGHT">
        <source>You have never bought messages.</source>
        <translation>You have never bought messages.</translation>
    </message>
    <message id="KO_NO_MESSAGE_LEFT">
        <source>You have no messages left.</source>
        <translation>You have no messages left.</translation>
    </message>
    <message id="KO_SENDER_NOT_SETTED">
        <source>No sender has been set.</source>
        <translation>No sender has been set.</translation>
    </message>
    <message id="KO_SENDER_NOT_VERIFIED">
        <source>The sender has not been verified.</source>
        <translation>The sender has not been verified.</translation>
    </message>
    <message id="KO_MIRVOOUT_MAINTENANCE">
        <source>Sending is under maintenance. Try again later.</source>
        <translation>Sending is under maintenance. Try again later.</translation>
    </message>
    <message id="KO_ORDER_BLOCKED">
        <source>Your order has been blocked.</source>
        <translation>Your order has been blocked.</translation>
    </message>
    <message id="KO_CONTRACT_RECESS">
        <source>Your contract has been withdrawn.</source>
        <translation>Your contract has been withdrawn.</translation>
    </message>
    <message id="KO_WRONG_SENDER">
        <source>The sender is not valid.</source>
        <translation>The sender is not valid.</translation>
    </message>
    <message id="KO_INVALID_COMMAND">
        <source>The service did not accept this message.</source>
        <translation>The service did not accept this message.</translation>
    </message>
    <message id="KO_CREDIT_MOVING_NOT_ENOUGH_MONEY">
        <source>You do not have enough credit for this transfer (your credit: %1 euro).</source>
        <translation>You do not have enough credit for this transfer (your credit: %1 euro).</translation>
    </message>
    <message id="KO_CREDIT_MOVING_NOT_VALID_PHONE">
        <source>The phone number for the transfer is not valid.</source>
        <translation>The phone number for the transfer is not valid.</translation>
    </message>
    <message id="KO_CREDIT_MOVING_NOT_VALID_USERNAME">
        <source>The user name for the transfer is not valid.</source>
        <translation>The user name for the transfer is not valid.</translation>
    </message>
    <message id="KO_CREDIT_MOVING_NOT_ALLOWED">
        <source>Credit transfers are not allowed for your account.</source>
        <translation>Credit transfers are not allowed for your account.</translation>
    </message>
    <message id="KO_CREDIT_MOVING_TO_YOURSELF_NOT_ALLOWED">
        <source>You cannot transfer credit to yourself.</source>
        <translation>You cannot transfer credit to yourself.</translation>
    </message>
    <message id="KO_MIRVOIN_NUMBER_NOT_PRESENT">
        <source>The recipient cannot receive messages through Mirvo.</source>
        <translation>The recipient cannot receive messages through Mirvo.</translation>
    </message>
    <message id="KO_MIRVOIN_NOT_YET_AUTHORIZED">
        <source>The recipient has not authorised you yet.</source>
        <translation>The recipient has not authorised you yet.</translation>
    </message>
    <message id="KO_MIRVOIN_NOT_AUTHORIZED">
        <source>The recipient does not accept your messages.</source>
        <translation>The recipient does not accept your messages.</translation>
    </message>
    <message id="KO_MIRVOIN_USERNAME_NOT_PRESENT">
        <source>This user is not known to Mirvo.</source>
        <translation>This user is not known to Mirvo.</translation>
    </message>
    <message id="KO_MIRVOIN_PN_USERNAME_WRONG_ASSOCIATION">
        <source>The phone number does not belong to this user.</source>
        <translation>The phone number does not belong to this user.</translation>
    </message>
    <message id="KO_MIRVOIN_GENERIC_ERROR">
        <source>The message could not be delivered.</source>
        <translation>The message could not be delivered.</translation>
    </message>
    <message id="KO_MIRVOIN_SENDER_NOT_VERIFIED">
        <source>Your phone number has not been verified.</source>
        <translation>Your phone number has not been verified.</translation>
    </message>
    <message id="KO_MIRVOIN_RECIPIENT_NO_BUZZ">
        <source>The recipient does not receive notifications.</source>
        <translation>The recipient does not receive notifications.</translation>
    </message>
    <message id="KO_INVITE_LIMIT_NUMBER_REACHED">
        <source>You have sent as many invitations as allowed.</source>
        <translation>You have sent as many invitations as allowed.</translation>
    </message>
    <message id="KO_INVITE_USER_ALREADY_HAS_MIRVO">
        <source>This friend already uses Mirvo.</source>
        <translation>This friend already uses Mirvo.</translation>
    </message>
    <message id="KO_STATUS_UPDATE_TEXT_TOO_LONG">
        <source>The status text is too long.</source>
        <translation>The status text is too long.</translation>
    </message>
    <message id="KO_STATUS_UPDATE_IMAGE_TOO_BIG">
        <source>The picture is too big.</source>
        <translation>The picture is too big.</translation>
    </message>
    <message id="KO_STATUS_UPDATE_IMAGE_NOT_READABLE">
        <source>The picture cannot be read.</source>
        <translation>The picture cannot be read.</translation>
    </message>
    <message id="KO_ACTIVATION_CODE_SMS_LIMIT_REACHED">
        <source>You have asked for too many activation codes.</source>
        <translation>You have asked for too many activation codes.</translation>
    </message>
    <message id="KO_ACTIVATION_CODE_WRONG">
        <source>The activation code is wrong.</source>
        <translation>The activation code is wrong.</translation>
    </message>
    <message id="KO_NO_VERIFICATION_CODE_FOUND">
        <source>No activation code was found for this number.</source>
        <translation>No activation code was found for this number.</translation>
    </message>
</context>
</TS>
