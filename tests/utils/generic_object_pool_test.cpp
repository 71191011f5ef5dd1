/*
 * Tests the object pool with a component that counts how often it was parked and revived. The
 * fixture gives the pool its create, return and recycle functions. Each piece also offers itself
 * to the pool while it is being destroyed, which the pool has to refuse.
 */
#include "utils/generic_object_pool.h"

#include "support/runtime_test.h"

namespace Quillbay::Utils {
namespace {

struct Piece : Component {
  int Parked = 0;
  int Revived = 0;

  void OnDestroy() override { GenericObjectPool<Piece>::GetPool().ReturnObject(this); }
};

class GenericObjectPoolTest : public Testing::RuntimeTest {
 protected:
  GenericObjectPoolTest() {
    Pool.CreateFunc = [] { return Ref<Piece>(MakeNode().Add<Piece>()); };
    Pool.OnReturnFunc = [](Piece& piece) {
      EXPECT_FALSE(piece.IsBeingDestroyed());
      ++piece.Parked;
    };
    Pool.OnRecyleFunc = [](Piece& piece) { ++piece.Revived; };
  }

  GenericObjectPool<Piece>& Pool = GenericObjectPool<Piece>::GetPool();
};

TEST_F(GenericObjectPoolTest, HandsObjectsOutOnceInTheOrderTheyCameBack) {
  const Ref<Piece> first = Pool.GetObject(), second = Pool.GetObject();
  // The repeated second and the null add nothing, so two are pooled and second comes out first.
  Pool.ReturnObjects(std::vector<Ref<Piece>>{second, first, second, nullptr});
  EXPECT_EQ(Pool.PoolSize(), 2);

  EXPECT_EQ(Pool.GetObject(), second);
  EXPECT_EQ(Pool.GetObject(), first);
  EXPECT_EQ(second->Parked, 1);
  EXPECT_EQ(second->Revived, 1);
  EXPECT_FALSE(GenericObjectPool<Piece>::GetPool("without a creator").GetObject());
}

TEST_F(GenericObjectPoolTest, ForgetsTheDeadAndTakesNothingThatIsDying) {
  const Ref<Piece> idle = Pool.GetObject(), inUse = Pool.GetObject();
  Pool.ReturnObject(idle);
  Pool.FillPool(3);
  idle->GetNode().Destroy();
  inUse->GetNode().Destroy();
  Step();

  // Filling to 3 added two pieces to idle; then idle died and inUse was refused.
  EXPECT_EQ(Pool.PoolSize(), 2);
  EXPECT_EQ(Pool.GetObject()->Revived, 1);
  Pool.FillPool(4);
  // A smaller target does not shrink the pool.
  Pool.FillPool(2);
  EXPECT_EQ(Pool.PoolSize(), 4);
}

}  // namespace
}  // namespace Quillbay::Utils
