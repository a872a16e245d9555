/*
 * Talks over HTTP to a content service that runs inside the test. The normal path goes from the
 * view-urls call, which needs the secret, to the catalogue's address and on to the picture files,
 * whose bodies must equal the packed ones. Other tests check that a wrong secret, a path outside
 * the pictures or a wrong method is turned down.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "content/service/ContentService.h"
#include "data/formats/CatalogueFile.h"
#include "engine/io/Assets.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

constexpr const char* VIEW_URLS = "/v4/games/cn/view-urls";

class ContentServiceThreadedTest : public testing::Test {
protected:
    /// The body of a successful answer to an absolute address.
    std::string Fetch(const std::string& url) {
        // The client takes paths only, so the service's own address is checked and then cut off.
        EXPECT_TRUE(url.starts_with(service.Address() + "/")) << url;
        const auto answer = client.Get(url.substr(service.Address().size()));
        EXPECT_EQ(answer->status, 200) << url;
        return answer->body;
    }

    const Path packed = Assets::PathOf("content");
    // Must stay between its neighbours: it is built from the packed folder, and the client from
    // its address.
    ContentService service{packed};
    httplib::Client client{service.Address()};
};

TEST_F(ContentServiceThreadedTest, ViewUrlsLeadToTheCatalogueAndOnToThePictures) {
    const auto answer = client.Get(VIEW_URLS, {{"Secret", service.Secret()}});
    const std::string url = nlohmann::json::parse(answer->body).at("url");
    const CloudGameData catalogue = DecodeCatalogue(AsBytes(Fetch(url))).value();

    const CloudPicture& picture = catalogue.pictures.at(0);
    for (const std::string& name : {picture.DataUrl(), picture.ThumbnailUrl()}) {
        // Compared inside EXPECT_TRUE, so a mismatch does not print two binary bodies.
        EXPECT_TRUE(Fetch(catalogue.prefixURL.value() + name) ==
                    Files::ReadText(packed / name).value());
    }
}

TEST_F(ContentServiceThreadedTest, ViewUrlsNeedThisRunsSecret) {
    // Another service on the same folder, so only the run differs.
    const std::string otherSecret = ContentService(packed).Secret();
    EXPECT_EQ(otherSecret.size(), 64u);
    EXPECT_EQ(client.Get(VIEW_URLS)->status, 401);
    // A secret of the right length, one a character short and one a character too long.
    for (const std::string& wrong :
         {otherSecret, service.Secret().substr(0, 63), service.Secret() + "0"}) {
        EXPECT_EQ(client.Get(VIEW_URLS, {{"secret", wrong}})->status, 401);
    }
}

TEST_F(ContentServiceThreadedTest, ServesNothingButPictures) {
    const TemporaryFolder outer;
    for (const char* name :
         {"levels/1.assetbundle", "packed/levels/2.assetbundle", "packed/stamps.txt"}) {
        ASSERT_TRUE(Files::Write(outer / name, AsBytes("x")));
    }
    // Only "packed" is served; levels/1 lies beside it, outside.
    const ContentService inner(outer / "packed");
    httplib::Client prowler(inner.Address());
    // Shows that this service does answer, which gives the 404s below their meaning.
    EXPECT_EQ(prowler.Get("/levels/2.assetbundle")->status, 200);

    // Ways out of the folder, plain, encoded and absolute, then a folder, a missing level and
    // files that are not pictures.
    const std::vector<std::string> paths{"/../levels/1.assetbundle",
                                         "/levels/../../levels/1.assetbundle",
                                         "/%2e%2e/levels/1.assetbundle",
                                         "/" + (outer / "levels/1.assetbundle").string(),
                                         "/levels/",
                                         "/levels/3.assetbundle",
                                         "/stamps.txt",
                                         "/catalogue.bin"};
    for (const std::string& path : paths) EXPECT_EQ(prowler.Get(path)->status, 404) << path;
}

TEST_F(ContentServiceThreadedTest, AddedRouteAnswersItsOwnMethod) {
    // The service is already answering when the route is added.
    service.AddRoute(
        {"POST", "/echo", [](const ServiceRequest& request) {
             return ServiceResponse{201, "text/plain", request.Header("pn") + request.body};
         }});
    // The route asks for "pn" and the client sends "PN": header names ignore case.
    const auto answer = client.Post("/echo", {{"PN", "a"}}, "b", "text/plain");
    EXPECT_EQ(answer->status, 201);
    EXPECT_EQ(answer->body, "ab");
    EXPECT_EQ(client.Get("/echo")->status, 404);
}

}  // namespace
}  // namespace huevella
