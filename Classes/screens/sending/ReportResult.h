#pragma once

// The result of one recipient in a send report. Any other value shows as a failure.
enum ReportResult {
    ReportResultFailed = 0,
    ReportResultOK = 1,
    ReportResultAlreadyUser = 2,
};
