/*
 * Declares the Qt implementation of AppDialogs: one override for each question the application
 * puts to the user. Every dialog is built per call, except the new-design wizard, which the object
 * owns and reuses.
 */
#pragma once
#include "app/Dialogs.h"

#include <memory>

// A forward declaration is enough for the unique_ptr member, so the wizard's header stays out of
// this one.
class TNewDesignWizard;

// The real dialogs, shown with Qt, captioned "Vireldo" unless they bring their own.
class QtDialogs : public AppDialogs {
  public:
    // Defined out of line so that Wizard is destroyed where TNewDesignWizard is a complete type.
    QtDialogs();
    ~QtDialogs() override;
    void Message(const std::string& text, MessageKind kind) override;
    DialogAnswer YesNo(const std::string& text, const std::string& caption) override;
    bool AskLine(const std::string& title, const std::string& label, std::string& text) override;
    DialogAnswer YesNoCancel(const std::string& text) override;
    RecoveryChoice AskRecovery(const std::string& text) override;
    std::string OpenFile(const FileDialogRequest& request) override;
    std::string SaveFile(const FileDialogRequest& request) override;
    NewDesignAnswer NewDesignWizard(const NewDesignRequest& request) override;
    bool NewRoomWizard(RoomOutlineRequest& request, bool metric) override;
    bool AskText(std::string& text, std::string& size) override;
    int ChooseFromList(const std::string& title, const std::vector<std::string>& items,
                       const std::function<void(int)>& highlighted, int selected) override;
    bool AskBrandCode(std::string& code) override;
    bool ChooseColour(uint32_t& colour) override;
    bool AskCar(CarPreset& car) override;
    bool AskHeights(const std::string& brand, const SystemHeights& defaults,
                    SystemHeights& heights) override;
    bool PageSetup(QPrinter& printer) override;
    bool Print(QPrinter& printer) override;

  private:
    // Null until the first NewDesignWizard call.
    std::unique_ptr<TNewDesignWizard> Wizard; // created once, shown again and again
};
