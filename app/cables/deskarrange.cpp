// The operator arranges the desk: names the cables and sets their order,
// and the desk is kept so for the next start.
#include <QAction>
#include <QTableView>
#include <utility>
#include <vector>

#include "app/cables/cable.h"
#include "app/cables/cables.h"
#include "app/startup/startup.h"
#include "app/window/mainwindow.h"
#include "app/window/prompts.h"
#include "platform/portkeeper.h"
#include "selection/selection.h"

namespace quorvel {

void TMainForm::StartDesk(const std::vector<CableSetup>& cables, const QString& task) {
    if (!cables.empty()) LabelCable(0, cables.front().label);
    for (std::size_t i = 1; i < cables.size(); ++i) (void)AddCable(cables[i]);
    // However the desk was started (the command line's ports, the menu's
    // desk kept from before), the next start finds it as it is now.
    RememberDesk();
    if (task.isEmpty()) return;
    const std::string listed = StartTask(TaskNumbers(tasks_), task);
    ChooseTask(listed != noTask ? listed : task.toStdString());
}

void TMainForm::MoveCable(int from, int to) {
    if (from < 0 || to < 0 || from >= CableCount() || to >= CableCount() || from == to) return;
    auto cable = std::move(cables_[static_cast<std::size_t>(from)]);
    cables_.erase(cables_.begin() + from);
    cables_.insert(cables_.begin() + to, std::move(cable));
    if (shown_ == from) {
        shown_ = to;
    } else if (from < shown_ && shown_ <= to) {
        --shown_;
    } else if (to <= shown_ && shown_ < from) {
        ++shown_;
    }
    RefreshDeskRows();
}

void TMainForm::ArrangeCableActions() {
    auto* name = new QAction(tr("Name cable..."), this);
    name->setObjectName(QStringLiteral("NameCableAction"));
    name->setToolTip(tr("Give the cable selected a name the desk knows it by"));
    connect(name, &QAction::triggered, this, [this] {
        const std::optional<QString> label = prompts_.AskText(
            tr("Name cable"), tr("Name of the cable (empty: its port's):"), CableAt(shown_).Setup().label);
        if (!label) return;
        LabelCable(shown_, *label);
        RememberDesk();
    });
    auto* up = new QAction(tr("Move up"), this);
    up->setObjectName(QStringLiteral("MoveCableUpAction"));
    connect(up, &QAction::triggered, this, [this] {
        if (shown_ == 0) return;
        MoveCable(shown_, shown_ - 1);
        RememberDesk();
    });
    auto* down = new QAction(tr("Move down"), this);
    down->setObjectName(QStringLiteral("MoveCableDownAction"));
    connect(down, &QAction::triggered, this, [this] {
        if (shown_ + 1 >= CableCount()) return;
        MoveCable(shown_, shown_ + 1);
        RememberDesk();
    });
    DeskList->addAction(name);
    DeskList->addAction(up);
    DeskList->addAction(down);
}

void TMainForm::RememberDesk() const {
    std::vector<CableSetup> desk;
    for (const auto& cable : cables_) {
        if (cable->IsCopy()) continue;
        // The port each serves now (the operator may have chosen another),
        // or the one it waits for.
        const QString port = cable->Keeper().Name().isEmpty() ? cable->Setup().port : cable->Keeper().Name();
        desk.push_back({port, cable->Setup().label});
    }
    // A single cable is kept as the port used last.
    if (desk.size() < 2) desk.clear();
    RememberCables(desk);
}

}  // namespace quorvel
