object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
object a:b
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
