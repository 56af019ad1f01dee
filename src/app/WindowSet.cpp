// The start-up sequence over the application object.
#include "WindowSet.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <memory>

#include "Photographs.h"
#include "PlannerLauncher.h"
#include "PlannerSettings.h"
#include "PointPicture.h"
#include "ReminderService.h"
#include "ReminderTray.h"
#include "StartupReminders.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "WatchDialog.h"
#include "WatchList.h"

namespace kelvaro {

std::vector<WindowStep> StandardWindowSteps() {
    return {
        [](TApplication& app) { app.CreateForm(Form1); },
        [](TApplication& app) { app.CreateForm(Form2); },
        [](TApplication& app) { app.CreateForm(Form3); },
        [](TApplication& app) { app.CreateForm(Form4); },
        [](TApplication& app) { app.CreateForm(Form5); },
        [](TApplication& app) { app.CreateForm(Form6); },
    };
}

void CreateWindowSet(TApplication& app, const std::vector<WindowStep>& steps) {
    for (const WindowStep& step : steps) {
        step(app);
    }
}

namespace {

// How long after start-up the reminders are armed in a run with windows:
// after the main window's first paint, and soon enough that none is late.
constexpr int RemindersAfterStart = 1500;

void ShowMainWindow() {
    if (Form1 == nullptr) {
        return;
    }
    if (Form1->isMinimized()) {
        Form1->showNormal();
    } else {
        Form1->show();
    }
    Form1->raise();
    Form1->activateWindow();
}

// The watch list's dialog without the Planner; what it keeps is what the
// Planner's own dialog keeps.
void EditReminders(ReminderService& reminders) {
    WatchDialog dialog(reminders.Items());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString why = SaveWatchList(dialog.Items());
    reminders.SetItems(dialog.Items());
    if (!why.isEmpty()) {
        QMessageBox::warning(nullptr, QStringLiteral("Kelvaro"),
                             ReminderTray::tr("The reminders cannot be saved, so they will be lost "
                                              "when Kelvaro ends: %1.")
                                 .arg(why));
    }
}

// The tray's menu, answered by the program's windows.
TrayActions TrayActionsOf(PlannerLauncher& planner, ReminderService& reminders) {
    TrayActions actions;
    actions.ShowMainWindow = [] { RunHandler([] { ShowMainWindow(); }); };
    actions.OpenPlanner = [&planner] { RunHandler([&planner] { planner.Open(); }); };
    actions.ShowPoint = [](const PointHandOver& point) {
        RunHandler([&point] { ShowPointPicture(point); });
    };
    // One dialog at a time, however often the menu is chosen while it is open.
    actions.EditReminders = [&reminders, open = std::make_shared<bool>(false)] {
        if (*open) {
            return;
        }
        *open = true;
        RunHandler([&reminders] { EditReminders(reminders); });
        *open = false;
    };
    actions.Quit = [] { QCoreApplication::quit(); };
    return actions;
}

}  // namespace

int RunKelvaro(TApplication& app, const std::vector<WindowStep>& steps, StartMode mode,
               PlannerFactory plannerFactory, InstantClock clock) {
    // Made before the Planner's launcher, so the reminders outlive the
    // Planner that shares them.
    ProgramReminders reminders(clock, ProgramHost(clock).ShowPoint);
    PlannerLauncher planner(std::move(plannerFactory), clock, &reminders);
    std::unique_ptr<ReminderTray> tray;
    try {
        app.Initialize();
        // The application's icon is every window's icon: windows that set
        // none show it, so it is built once rather than once per window.
        TApplication::setWindowIcon(KelvaroIcon());
        CreateWindowSet(app, steps);
        if (Form1 != nullptr) {
            Form1->SetClock(clock);
            planner.Attach(*Form1);
        }
        if (mode == StartMode::Planner) {
            QObject::connect(&planner, &PlannerLauncher::PlannerClosed, &app,
                             &QCoreApplication::quit);
            planner.Open();
            reminders.StartSoon(RemindersAfterStart);
            return TApplication::exec();
        }
        if (mode == StartMode::Tray) {
            if (ReminderTray::Available()) {
                ReminderService* service = reminders.Service();
                tray = std::make_unique<ReminderTray>(service, clock,
                                                      TrayActionsOf(planner, *service));
                tray->Show();
                return TApplication::exec();
            }
            // Without a tray nothing could bring the program back: it runs
            // as without --tray.
            std::fputs("kelvaro: the desktop has no tray; the main window opens instead\n", stderr);
        }
        reminders.StartSoon(RemindersAfterStart);
        return app.Run();
    } catch (const std::exception& error) {
        app.ShowException(error);
    }
    return 1;
}

}  // namespace kelvaro
