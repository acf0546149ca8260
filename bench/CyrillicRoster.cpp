/*
 * Draws each name from fixed tables of surnames, given names and patronymic stems with a small
 * generator of its own. CyrillicRoster starts a new generator on each call, and for each name a
 * first draw settles the gender, which then chooses the surname form, the given-name table and the
 * patronymic ending. The result depends only on the order of the draws and on the tables, so
 * reordering a table or adding an entry changes the list.
 */
#include "CyrillicRoster.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

// A common surname in its male and female forms.
struct Surname {
    std::string_view male;
    std::string_view female;
};

// The last four surnames have one form for both genders and are still written twice, since the
// code below reads the member for the gender without checking for an empty one.
constexpr std::array kSurnames = {
    Surname{"Иванов", "Иванова"},
    Surname{"Смирнов", "Смирнова"},
    Surname{"Кузнецов", "Кузнецова"},
    Surname{"Попов", "Попова"},
    Surname{"Васильев", "Васильева"},
    Surname{"Петров", "Петрова"},
    Surname{"Соколов", "Соколова"},
    Surname{"Михайлов", "Михайлова"},
    Surname{"Новиков", "Новикова"},
    Surname{"Фёдоров", "Фёдорова"},
    Surname{"Морозов", "Морозова"},
    Surname{"Волков", "Волкова"},
    Surname{"Алексеев", "Алексеева"},
    Surname{"Лебедев", "Лебедева"},
    Surname{"Семёнов", "Семёнова"},
    Surname{"Егоров", "Егорова"},
    Surname{"Павлов", "Павлова"},
    Surname{"Козлов", "Козлова"},
    Surname{"Степанов", "Степанова"},
    Surname{"Николаев", "Николаева"},
    Surname{"Орлов", "Орлова"},
    Surname{"Андреев", "Андреева"},
    Surname{"Макаров", "Макарова"},
    Surname{"Никитин", "Никитина"},
    Surname{"Захаров", "Захарова"},
    Surname{"Зайцев", "Зайцева"},
    Surname{"Соловьёв", "Соловьёва"},
    Surname{"Борисов", "Борисова"},
    Surname{"Яковлев", "Яковлева"},
    Surname{"Григорьев", "Григорьева"},
    Surname{"Романов", "Романова"},
    Surname{"Воробьёв", "Воробьёва"},
    Surname{"Сергеев", "Сергеева"},
    Surname{"Кузьмин", "Кузьмина"},
    Surname{"Фролов", "Фролова"},
    Surname{"Александров", "Александрова"},
    Surname{"Дмитриев", "Дмитриева"},
    Surname{"Королёв", "Королёва"},
    Surname{"Гусев", "Гусева"},
    Surname{"Киселёв", "Киселёва"},
    Surname{"Ильин", "Ильина"},
    Surname{"Максимов", "Максимова"},
    Surname{"Поляков", "Полякова"},
    Surname{"Сорокин", "Сорокина"},
    Surname{"Виноградов", "Виноградова"},
    Surname{"Ковалёв", "Ковалёва"},
    Surname{"Белов", "Белова"},
    Surname{"Медведев", "Медведева"},
    Surname{"Антонов", "Антонова"},
    Surname{"Тарасов", "Тарасова"},
    Surname{"Жуков", "Жукова"},
    Surname{"Баранов", "Баранова"},
    Surname{"Филиппов", "Филиппова"},
    Surname{"Комаров", "Комарова"},
    Surname{"Давыдов", "Давыдова"},
    Surname{"Беляев", "Беляева"},
    Surname{"Герасимов", "Герасимова"},
    Surname{"Богданов", "Богданова"},
    Surname{"Осипов", "Осипова"},
    Surname{"Сидоров", "Сидорова"},
    Surname{"Матвеев", "Матвеева"},
    Surname{"Титов", "Титова"},
    Surname{"Марков", "Маркова"},
    Surname{"Миронов", "Миронова"},
    Surname{"Крылов", "Крылова"},
    Surname{"Куликов", "Куликова"},
    Surname{"Карпов", "Карпова"},
    Surname{"Власов", "Власова"},
    Surname{"Мельников", "Мельникова"},
    Surname{"Денисов", "Денисова"},
    Surname{"Гаврилов", "Гаврилова"},
    Surname{"Тихонов", "Тихонова"},
    Surname{"Казаков", "Казакова"},
    Surname{"Афанасьев", "Афанасьева"},
    Surname{"Данилов", "Данилова"},
    Surname{"Савельев", "Савельева"},
    Surname{"Тимофеев", "Тимофеева"},
    Surname{"Фомин", "Фомина"},
    Surname{"Чернов", "Чернова"},
    Surname{"Абрамов", "Абрамова"},
    Surname{"Мартынов", "Мартынова"},
    Surname{"Ефимов", "Ефимова"},
    Surname{"Шевченко", "Шевченко"},
    Surname{"Ткаченко", "Ткаченко"},
    Surname{"Ким", "Ким"},
    Surname{"Цой", "Цой"},
};

// The size is spelled out: with fewer than 30 entries the rest would be empty views that pick
// could return, leaving nothing after the surname's space; more than 30 do not compile.
constexpr std::array<std::string_view, 30> kMaleNames = {
    "Александр", "Алексей",  "Андрей", "Артём",      "Борис",   "Вадим",   "Виктор", "Владимир",
    "Георгий",   "Григорий", "Даниил", "Денис",      "Дмитрий", "Евгений", "Егор",   "Иван",
    "Игорь",     "Илья",     "Кирилл", "Константин", "Максим",  "Матвей",  "Михаил", "Никита",
    "Николай",   "Олег",     "Павел",  "Роман",      "Сергей",  "Юрий",
};

constexpr std::array<std::string_view, 30> kFemaleNames = {
    "Алина",     "Алёна",   "Анастасия", "Анна",   "Арина",  "Валерия",
    "Варвара",   "Вера",    "Виктория",  "Дарья",  "Диана",  "Евгения",
    "Екатерина", "Елена",   "Елизавета", "Ксения", "Любовь", "Маргарита",
    "Мария",     "Надежда", "Наталья",   "Ольга",  "Полина", "Светлана",
    "Софья",     "Татьяна", "Ульяна",    "Юлия",   "Яна",    "Ирина",
};

// Patronymic stems: the male form adds "ич", the female form "на".
constexpr std::array<std::string_view, 12> kPatronymicStems = {
    "Александрови", "Алексееви", "Андрееви",  "Викторови", "Владимирови", "Дмитриеви",
    "Иванови",      "Игореви",   "Михайлови", "Николаеви", "Сергееви",    "Юрьеви",
};

// A fixed 64-bit generator (SplitMix64): the list must not depend on the
// standard library's distributions, which differ between implementations.
class SplitMix64 {
public:
    // Steps the state by an odd constant, then mixes a copy of it. Unsigned overflow wraps modulo
    // 2^64, which the algorithm relies on, so the type must stay exactly 64 bits wide.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // Uses up one draw and returns a reference into the table. The remainder keeps the index in
    // range, 0 to 29 for 30 names; an empty table would mean a division by zero.
    template <typename Array> const auto& pick(const Array& items) {
        return items[next() % items.size()];
    }

private:
    // The fixed seed also makes a shorter roster the beginning of a longer one.
    std::uint64_t state_ = 1;
};

} // namespace

std::vector<std::string> CyrillicRoster(std::size_t count) {
    SplitMix64 random;
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A name takes four draws, or five with a patronymic, in this order: gender, surname,
        // given name, patronymic or not, stem. One draw more or less shifts what all later names
        // are made from.
        const bool female = random.next() % 2 == 0;
        const Surname& surname = random.pick(kSurnames);
        std::string name(female ? surname.female : surname.male);
        name += ' ';
        name += female ? random.pick(kFemaleNames) : random.pick(kMaleNames);
        if (random.next() % 3 == 0) {
            name += ' ';
            name += random.pick(kPatronymicStems);
            // The stem ends in "и": "Иванови" + "ч" or "Иванов" + "на".
            if (female) {
                // In UTF-8 "и" takes two bytes, so its size is measured rather than taken as 1:
                // the stem "Иванови" goes from 14 bytes to 12, and "на" then makes it 16. Cutting
                // a single byte would leave half a character.
                name.resize(name.size() - std::string_view("и").size());
                name += "на";
            } else {
                name += "ч";
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}
