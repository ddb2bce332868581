#pragma once

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/stage.h"
#include "support/harness.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

namespace Corvane {

/// Makes a test fixture of a harness. An error line, a Qt warning or a missing term fails the test.
template <class Base>
class Fixture : public testing::Test, public Base {
public:
    using Base::Base;

protected:
    void TearDown() override {
        if (HasFailure() && Stage::IsActive() && Stage::Instance().Window()) {
            this->SavePicture(QString("failed/") + testing::UnitTest::GetInstance()->current_test_info()->name());
        }
        Application::Shutdown();
        EXPECT_EQ(this->Problems().join('\n').toStdString(), "");
    }
};

/// The client without a server.
using ClientTest = Fixture<Harness>;

}  // namespace Corvane
