#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "player/timers/WalkingLog.h"

// The notebook's walking page: one week of walked metres and the kilocalories they burnt, a page per week.
class WalkingLogUI final : public Engine::Component {
  public:
    // The week's text: seven days from `last` back, each "{date} {m} [m] {kcal} [kcal]", then the total.
    static std::string WeekText(const Quarn::Models::Date& last, const std::map<std::string, int>& metresByDate,
                                float weight, const std::string& totalLabel);
    static Quarn::Models::Date AddDays(const Quarn::Models::Date& date, int days);

    // 0 is this week, -1 the week before, and so on.
    int Index() const { return index_; }
    void NextButton();
    void BackButton();
    void Query();

  protected:
    void OnEnable() override;

  private:
    int index_ = 0;
};
