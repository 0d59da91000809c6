#pragma once

#include <chrono>
#include <optional>

namespace Quarn::Models {

// A day of the local calendar.
class Date {
  public:
    Date(int year, int month, int day) : year_(year), month_(month), day_(day) {}
    // The local year, month and day of the time.
    explicit Date(std::chrono::system_clock::time_point dateTime);
    // The local date of the game clock now.
    static Date Today();

    int Year() const { return year_; }
    void SetYear(int value) { year_ = value; }
    int Month() const { return month_; }
    void SetMonth(int value) { month_ = value; }
    int Day() const { return day_; }
    void SetDay(int value) { day_ = value; }

    bool Equals(const Date& other) const {
        return year_ == other.year_ && month_ == other.month_ && day_ == other.day_;
    }
    bool operator==(const Date& other) const { return Equals(other); }

  private:
    int year_;
    int month_;
    int day_;
};

// The metres walked on one day.
class WalkingLog {
  public:
    // Today, without a date.
    explicit WalkingLog(int meter, std::optional<Date> date = std::nullopt)
        : meter_(meter), date_(date ? *date : Date::Today()) {}

    int Meter() const { return meter_; }
    void SetMeter(int value) { meter_ = value; }
    void UpdateMeter(int meter) { meter_ = meter; }
    bool IsSameDate(const Date& date) const { return date_.Equals(date); }

  private:
    int meter_;
    Date date_;
};

}  // namespace Quarn::Models
