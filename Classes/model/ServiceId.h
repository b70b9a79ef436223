#pragma once

// Service ids: below ServiceIdFirstEditable the service's own tiers, from it operator sites.
enum ServiceId {
    ServiceIdClassic = 3,
    ServiceIdStandard = 4,
    ServiceIdFirstEditable = 10,
    ServiceIdTwitter = 100,  // a social service
    ServiceIdSpecialNumber = 200,
    ServiceIdTracking = 201,
};
