/*
 * Turns a generic picture name or a place on the screen into the name of the company's picture,
 * and answers with it only if Pictures knows it.
 */
#include "foundation/skin_manager.h"

#include <QRegularExpression>

#include "engine/application.h"
#include "platform/pictures.h"

namespace Corvane {

QString SkinManager::GetSprite(QString name) const {
    const QString& company = Application::Instance().companyName;
    Debug::Log("SkinManager GetSprite name: " + name + " CompanyName: " + company);
    // The match is case-sensitive and the company keeps its blanks: for "Blue Fox", "CORVANE_Logo"
    // becomes "BLUE FOX_Logo", whereas CompanyImageName("Logo") gives "BlueFox_Logo".
    name.replace("CORVANE", company.toUpper());
    return Pictures::Instance().Has(name) ? name : QString();
}

QString SkinManager::ChangeImgByCompany(const QString& location) const {
    const QString name = CompanyImageName(location);
    return Pictures::Instance().Has(name) ? name : QString();
}

QString SkinManager::CompanyImageName(const QString& location) {
    QString company = Application::Instance().companyName;
    company.remove(QRegularExpression(R"(\s)"));
    return company + '_' + location;
}

}  // namespace Corvane
