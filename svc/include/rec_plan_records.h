#pragma once

#include <array>
#include <list>
#include <string>

// One time period of a day plan; a period not in use runs "00:00:00" to "00:00:00".
struct CTimePeriodBean
{
    std::string startTime = "00:00:00"; // hh:mm:ss
    std::string endTime = "00:00:00";
    int periodValue = 0;
    int resourceId = -1;

    bool operator==(const CTimePeriodBean& o) const
    {
        return startTime == o.startTime && endTime == o.endTime && periodValue == o.periodValue &&
               resourceId == o.resourceId;
    }
    bool operator!=(const CTimePeriodBean& o) const { return !(*this == o); }
};

using CTimePeriods = std::array<CTimePeriodBean, 8>;

// One day entry of a week plan.
struct CDayPlanBean
{
    int dayValue = 0;
    CTimePeriods periods;

    bool operator==(const CDayPlanBean& o) const
    {
        return dayValue == o.dayValue && periods == o.periods;
    }
    bool operator!=(const CDayPlanBean& o) const { return !(*this == o); }
};

// A dated holiday entry.
struct CExPlanBean
{
    int holidayNo = 0;       // position in the list, from 1
    std::string holidayDate; // yyyy-MM-dd
    CTimePeriods periods;

    bool operator==(const CExPlanBean& o) const
    {
        return holidayNo == o.holidayNo && holidayDate == o.holidayDate && periods == o.periods;
    }
    bool operator!=(const CExPlanBean& o) const { return !(*this == o); }
};

// A weekly plan: day 0 is the holiday day, 1 to 7 Monday to Sunday.
struct CPlanBean
{
    std::string planText;
    std::array<CDayPlanBean, 8> dayPlans;
    std::list<CExPlanBean> holidayPlans;

    bool operator==(const CPlanBean& o) const
    {
        return planText == o.planText && dayPlans == o.dayPlans && holidayPlans == o.holidayPlans;
    }
    bool operator!=(const CPlanBean& o) const { return !(*this == o); }
};

// Where a camera's recordings are stored.
struct CStoreSrcBean
{
    int storeType = 0;
    long long storeId = 0;

    bool operator==(const CStoreSrcBean& o) const
    {
        return storeType == o.storeType && storeId == o.storeId;
    }
    bool operator!=(const CStoreSrcBean& o) const { return !(*this == o); }
};

// The recording plan of one camera.
struct CLocalRecordPlanBean
{
    int planEnabled = 0;
    int hasStorageCapacity = 0;
    int holidaySupported = 0;
    CStoreSrcBean storeSource;
    CPlanBean plan;

    bool operator==(const CLocalRecordPlanBean& o) const
    {
        return planEnabled == o.planEnabled && hasStorageCapacity == o.hasStorageCapacity &&
               holidaySupported == o.holidaySupported && storeSource == o.storeSource &&
               plan == o.plan;
    }
    bool operator!=(const CLocalRecordPlanBean& o) const { return !(*this == o); }
};

// A named plan template: 1 is "All Day", 2 "Work Day", the others the operator's.
struct CPlanTemplateBean
{
    long long templateId = 0;
    std::string templateName; // UTF-8
    CPlanBean plan;

    bool operator==(const CPlanTemplateBean& o) const
    {
        return templateId == o.templateId && templateName == o.templateName && plan == o.plan;
    }
    bool operator!=(const CPlanTemplateBean& o) const { return !(*this == o); }
};
