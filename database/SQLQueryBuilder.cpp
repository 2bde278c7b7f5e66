/*
 * Puts together the SQL texts of the quiz database from shared pieces: a SELECT head, the joins of
 * PeopleJoins, the WHERE of ActiveOnly, then further conditions. The random draw extends the plain
 * people query, and the traits query reuses the same joins and filter, so they range over the same
 * persons. Nothing is run here; the texts are simply concatenated, so each piece relies on the
 * spacing and clause order of the one before it.
 */
#include "database/SQLQueryBuilder.h"

#include "core/LevelValuesMethods.h"
#include "database/SQLTabColConstants.h"
#include "engine/platform/Format.h"

namespace SQLiter {

namespace {

using engine::Format;
using Person = SQLTabColConstants::Person;
using Images = SQLTabColConstants::CorrImages;
using Licenses = SQLTabColConstants::Licenses;
using Site = SQLTabColConstants::WikiWebsite;
using DbInfo = SQLTabColConstants::DbInfo;

// table "." column
std::string Qualified(std::string_view table, std::string_view column) {
    return Format("{0}.{1}", table, column);
}

// The FROM of every person with portrait, page and licence.
std::string PeopleJoins() {
    // Inner joins drop a person whose image, page or licence row is missing. The licence hangs on
    // the image, so corr_images has to be joined before licenses.
    std::string query =
        Format("FROM {0} INNER JOIN {1} ON {2} == {3} ", Person::TABLE, Images::TABLE,
               Qualified(Person::TABLE, Person::IMG_ID), Qualified(Images::TABLE, Images::ID));
    query += Format("INNER JOIN {0} ON {1} == {2} ", Site::TABLE,
                    Qualified(Person::TABLE, Person::WEBSITE_ID), Qualified(Site::TABLE, Site::ID));
    query += Format("INNER JOIN {0} ON {1} == {2} ", Licenses::TABLE,
                    Qualified(Images::TABLE, Images::LICENSE_ID),
                    Qualified(Licenses::TABLE, Licenses::ID));
    return query;
}

// Opens the WHERE clause, so it must follow the last join, and conditions added after it start
// with AND. LIKE compares the value as text, and without wildcards '1' matches only 1.
std::string ActiveOnly() {
    return Format("WHERE {0} LIKE '{1}' ", Qualified(Person::TABLE, Person::ACTIVE_PERSON), 1);
}

// "1,2,3"
std::string IdList(std::span<const std::int32_t> ids) {
    std::string list;
    for (const std::int32_t id : ids) {
        list += (list.empty() ? "" : ",") + std::to_string(id);
    }
    return list;
}

}  // namespace

std::string SQLQueryBuilder::CreateQueryAllActivePeople(const InternationalColumns& columns) {
    return Format("SELECT {0}, {1}, {2}, {3}, {4}, {5}, {6}, {7} ",
                  Qualified(Person::TABLE, Person::ID),
                  Qualified(Person::TABLE, columns.personNameCol()),
                  Qualified(Images::TABLE, Images::CORRECT_IMG),
                  Qualified(Site::TABLE, columns.wikiSiteCol()),
                  Qualified(Images::TABLE, Images::AUTHOR),
                  Qualified(Images::TABLE, Images::SOURCE_LINK),
                  Qualified(Licenses::TABLE, Licenses::LICENSE_NAME),
                  Qualified(Licenses::TABLE, Licenses::LICENSE_SITE)) +
           PeopleJoins() + ActiveOnly();
}

// Each filter is an AND appended to the people query, with ORDER BY and LIMIT last as SQL demands.
// For a level of value 3 that goes by category, excluded ids 4 and 7 and five people, the text
// ends "LIKE '1' AND person.category_id LIKE (3)AND person.id NOT IN (4,7)ORDER BY RANDOM() LIMIT
// 5".
std::string SQLQueryBuilder::CreateQueryRandomPeople(const InternationalColumns& columns,
                                                     bool isQuestion, std::int32_t peopleNumber,
                                                     const Kestrova::KSVPerson* correctPerson,
                                                     Kestrova::LevelType level,
                                                     std::span<const std::int32_t> excludedIds) {
    std::string query = CreateQueryAllActivePeople(columns);
    // The level's number is used directly as the category id, so the enum values and the
    // category_id values in the database have to stay in step.
    if (Kestrova::LevelValuesMethods::LevelIsChoosenByCategoryID(level)) {
        query += Format("AND {0} LIKE ({1})", Qualified(Person::TABLE, Person::CATEGORY_ID),
                        static_cast<std::int32_t>(level));
    }
    // NOT LIKE without wildcards compares the whole number: for id 12 it drops 12 but keeps 120.
    if (correctPerson != nullptr && !isQuestion) {
        query += Format("AND {0} NOT LIKE ({1})", Qualified(Person::TABLE, Person::ID),
                        correctPerson->id);
    }
    if (!excludedIds.empty()) {
        query += Format("AND {0} NOT IN ({1})", Qualified(Person::TABLE, Person::ID),
                        IdList(excludedIds));
    }
    // The filtered rows are shuffled before the limit cuts them, so the result may hold fewer than
    // peopleNumber rows when fewer persons match.
    query += Format("ORDER BY RANDOM() LIMIT {0}", peopleNumber);
    return query;
}

// ReadTraits reads these columns by position, 0 to 3, so their order is part of the contract.
// Without withLook a literal NULL takes the place of look_id, which keeps four columns while not
// naming one the database may lack. The description is a LEFT JOIN, so persons without one stay in
// with null dates.
std::string SQLQueryBuilder::CreateQueryPersonTraits(const InternationalColumns& columns,
                                                     bool withLook) {
    using Description = SQLTabColConstants::Description;
    return Format("SELECT {0} AS id, {1} AS gender, {2} AS dates, {3} AS look ",
                  Qualified(Person::TABLE, Person::ID), Qualified(Person::TABLE, Person::GENDER_ID),
                  Qualified(Description::TABLE, Description::DATES),
                  withLook ? Qualified(Person::TABLE, Person::LOOK_ID) : std::string("NULL")) +
           PeopleJoins() +
           Format("LEFT JOIN {0} ON {1} == {2} ", Description::TABLE,
                  Qualified(Person::TABLE, Person::DESCRIPTION_ID),
                  Qualified(Description::TABLE, Description::ID)) +
           ActiveOnly() +
           // The rows the people queries would skip are no answers either.
           Format("AND {0} IS NOT NULL AND {1} IS NOT NULL",
                  Qualified(Person::TABLE, columns.personNameCol()),
                  Qualified(Images::TABLE, Images::CORRECT_IMG));
}

// Asks the schema instead of the table itself: a missing column gives no row here, whereas a query
// naming it would fail to prepare.
std::string SQLQueryBuilder::CreateQueryHasLicenseBasis() {
    return Format("SELECT name FROM pragma_table_info('{0}') WHERE name = '{1}'", Images::TABLE,
                  Images::LICENSE_BASIS);
}

// Names license_basis outright, so it can only be prepared on a database that has the column;
// CreateQueryHasLicenseBasis tells.
std::string SQLQueryBuilder::CreateQueryLicenseBases() {
    return Format("SELECT {0}, {1} FROM {2} WHERE {1} IS NOT NULL", Images::CORRECT_IMG,
                  Images::LICENSE_BASIS, Images::TABLE);
}

std::string SQLQueryBuilder::CreateQueryDbVersion() {
    return Format("SELECT {0} ", DbInfo::VERSION) + Format("FROM {0} ", DbInfo::TABLE);
}

}  // namespace SQLiter
