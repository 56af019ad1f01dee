// The start-up sequence over the application object.
#include "WindowSet.h"

#include <exception>

#include "Photographs.h"
#include "PlannerLauncher.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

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

int RunKelvaro(TApplication& app, const std::vector<WindowStep>& steps, StartMode mode,
               PlannerFactory plannerFactory, InstantClock clock) {
    PlannerLauncher planner(std::move(plannerFactory), clock);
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
            return TApplication::exec();
        }
        return app.Run();
    } catch (const std::exception& error) {
        app.ShowException(error);
    }
    return 1;
}

}  // namespace kelvaro
