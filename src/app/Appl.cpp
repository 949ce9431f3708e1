#include "Appl.h"

#include "Recovery.h"
#include "ReportCommands.h"

#include <QThreadPool>

A_APPL::A_APPL(const std::string& programDir)
    : ProgramDir(programDir), HelpDir(programDir), InfoWriter(std::make_unique<QThreadPool>()) {
    InfoWriter->setMaxThreadCount(1);
    // The Info page shows the design's lanes, the stock, the units and the car;
    // while it is hidden, its file follows a new design and the units.
    Changes.Listen([this](const Change& change) {
        if (CurrentTab == TAB_INFO && change.Kind != ChangeKind::Palette)
            RefreshInfoPage(*this);
        else if (change.Kind == ChangeKind::Design || change.Kind == ChangeKind::View)
            WriteInfoFileAway(*this);
    });
}

A_APPL::~A_APPL() = default;
