#include "history/atomicfile.h"
#include "texts/historytexts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

namespace {

using loto6::WriteCause;

TEST(WriteCauseText, EachCauseHasItsOwnTextNamingThePlace)
{
    const std::filesystem::path file = "/data/loto6/loto.dat";
    std::set<std::string> texts;
    for (const WriteCause cause :
         {WriteCause::NoSpace, WriteCause::FolderNotWritable, WriteCause::FileNotWritable,
          WriteCause::ReadOnlyDisk, WriteCause::NotAFile, WriteCause::Other}) {
        const std::string text = loto6::writeCauseText(cause, file, EIO);
        EXPECT_NE(text.find("/data/loto6"), std::string::npos) << text;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 6U);
    EXPECT_EQ(loto6::writeCauseText(WriteCause::NoSpace, file),
              "ディスクの空き容量が足りません（/data/loto6）。");
    EXPECT_EQ(loto6::writeCauseText(WriteCause::FolderNotWritable, file),
              "フォルダーに書き込む権限がありません: /data/loto6");
    EXPECT_EQ(loto6::writeCauseText(WriteCause::FileNotWritable, file),
              "ファイルが読み取り専用で、書き込めません: /data/loto6/loto.dat");
    EXPECT_EQ(loto6::writeCauseText(WriteCause::ReadOnlyDisk, file),
              "ディスクが読み取り専用で、書き込めません（/data/loto6）。");
}

} // namespace
