#pragma once

// The keys of the settings table. Values are text; numbers are decimal text.
namespace SettingsKeys {
inline constexpr char WizardStatus[] = "wizard_status";
inline constexpr char AppConfigured[] = "app_configured";
inline constexpr char StartupDownload[] = "startup_download";
inline constexpr char PushNotification[] = "push_notification";
inline constexpr char EnablePush[] = "enable_push";
inline constexpr char LastDisabledPushAlertTime[] = "last_disabled_push_alert_time";
inline constexpr char DefaultCountryCode[] = "default_country_code";
inline constexpr char LastVersion[] = "last_version";
inline constexpr char MigratedBuild[] = "migrated_build";
inline constexpr char PrefixList[] = "prefix_list";
inline constexpr char MirvoDefaultHost[] = "mirvo_default_host";
inline constexpr char MirvoOptionsHost[] = "mirvo_options_host";
inline constexpr char CanSendInvites[] = "can_send_invites";
inline constexpr char AdvEnabled[] = "adv_enabled";
inline constexpr char InviteSMSTextFormat[] = "InviteSMSText_%1";  // by language, such as "it"
inline constexpr char MirvoUsername[] = "mirvo_username";
inline constexpr char MyPhoneNumber[] = "my_phone_number";
inline constexpr char ConfirmationPending[] = "confirmation_pending";
inline constexpr char FreeSms[] = "free_sms";
inline constexpr char FirstAbAnalysisDone[] = "first_ab_analysis_done";
inline constexpr char WizardFromLogin[] = "wizard_from_login";
inline constexpr char LastMirvoInDownload[] = "last_mirvo_in_download";
inline constexpr char LastTwitterId[] = "last_twitter_id";
inline constexpr char RatingQuestionDone[] = "rating_question_done";
inline constexpr char SocialDraft[] = "social_draft";
inline constexpr char ForceStartupDownload[] = "force_startup_download";
// The number the service's own messages come from (the service list's "am_"), digits with the
// country code; the wizard's welcome message shows it as its sender.
inline constexpr char ServiceSenderNumber[] = "service_sender_number";
// Not a setting: the name of the service password's entry in the credential store. Older
// versions kept it in the settings table, from which it is moved on first read.
inline constexpr char MirvoPassword[] = "mirvo_password";
}  // namespace SettingsKeys

// The value of "startup_download".
enum StartupDownloadMode {
    StartupDownloadModeAsk = 0,
    StartupDownloadModeOnce = 1,
    StartupDownloadModeYes = 2,
    StartupDownloadModeNo = 3,
};
