#pragma once

#include <QMetaEnum>

namespace screens {
Q_NAMESPACE

// Screens name each other only by this. Which class stands behind each is known to app/ScreenTable alone.
enum class Screen {
    // On the application's navigator
    Login,
    ForgetPassword,
    MainContainer,

    // On the hub's navigator; those marked "inner" are shown inside the frame before them.
    Favorites,
    MenuWorkorder,
    MenuSettings,

    PunchList,
    PunchListChildGeneral, // inner
    PunchListReview,
    PunchListDetails,
    AddPunchList,
    EditPunchList,

    ProgressReport,
    ProgressChildGeneral,  // inner
    ProgressChildNavigate, // inner
    ProgressReportCensus,
    PrgsRprtCensusCompany,
    ProgressReportObs,
    PrgsRptObsChild, // inner
    PrgsRprtObsDetail,
    PrgsRprtPhotosDetail,
    AddEditWeather,
    AddEditCensusCompany,
    AddEditCensusDetail,
    AddPhoto,
    EditPhoto,

    ProgressReportCensusNav,
    PrgsRprtCensusCompanyNav,
    ProgressReportObsNav,
    PrgsRptObsChildNav, // inner
    PrgsRprtObsDetailNav,
    PrgsRprtPhotosDetailNav,
    EditPhotoNav,
    AddPhotoNav,
    AddEditWeatherNav,
    AddEditCensusCompanyNav,
    AddEditCensusDetailNav,

    Expenses,
    ExpensesChildGeneral, // inner
    AddEditExpenses,

    Profile,
    CompanyProfile,
    TeamMembers,
    MembersDetail,
    RFI,
    RFIChildGeneral, // inner
    Submittals,
    SubmittalsChildGeneral, // inner
    PlansSpecs,
    PlansSpecsChildGeneral, // inner
    Schedule,
};
Q_ENUM_NS(Screen)

inline QString nameOf(Screen screen)
{
    return QMetaEnum::fromType<Screen>().valueToKey(int(screen));
}

} // namespace screens

using screens::Screen;
